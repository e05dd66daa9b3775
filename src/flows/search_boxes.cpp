/*
 * Reads the five search boxes into one EventSearch, reports a part that cannot be read, and
 * empties the boxes.
 */
#include "flows/search_boxes.h"

#include "ground/text.h"

namespace morvane {

EventSearch SearchOfBoxes(const SearchBar& boxes)
{
    // The texts are matched by position, so their order must follow what SearchOfTexts expects.
    return SearchOfTexts({boxes.txtFind.text, boxes.txtFindAct.text, boxes.txtFindSta.text, boxes.txtFindFrom.text,
                          boxes.txtFindTo.text});
}

void SearchBox_Change(App& app)
{
    const EventSearch search = SearchOfBoxes(app.frmActivity.search);
    if (!search.problem.empty())
        app.frmActivity.StatusBar1.setText(1, "Search: " + Trim(search.problem));
}

void cmdFindClear_Click(App& app)
{
    SearchBar& boxes = app.frmActivity.search;
    for (Control* box : {&boxes.txtFind, &boxes.txtFindAct, &boxes.txtFindSta, &boxes.txtFindFrom, &boxes.txtFindTo})
        box->text.clear();
}

} // namespace morvane
