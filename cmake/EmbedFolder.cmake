# Writes a C++ source that holds every file of FOLDER as bytes, for the
# starter program folder that Morvane offers to create on a new computer.
# Called as: cmake -DFOLDER=... -DOUTPUT=... -P EmbedFolder.cmake
file(GLOB_RECURSE files RELATIVE "${FOLDER}" "${FOLDER}/*")
list(SORT files)
set(arrays "")
set(entries "")
set(n 0)
foreach(rel IN LISTS files)
  file(READ "${FOLDER}/${rel}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(REPLACE "/" "\\\\" windowsRel "${rel}")
  string(APPEND arrays "const char kFile${n}[] = {${bytes} 0};\n")
  string(APPEND entries "    {\"${windowsRel}\", std::string_view(kFile${n}, sizeof kFile${n} - 1)},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Generated from the demo program folder; do not edit.
#include \"flows/starter_folder.h\"

namespace morvane {

namespace {
${arrays}} // namespace

const std::vector<TemplateFile>& StarterTemplate()
{
    static const std::vector<TemplateFile> files = {
${entries}    };
    return files;
}

} // namespace morvane
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.new" "${OUTPUT}")
file(REMOVE "${OUTPUT}.new")
