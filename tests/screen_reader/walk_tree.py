"""What a screen reader is told about the logger's main window, through the
desktop's accessibility bus: every control the operator can reach has a
name, and each box says which caption it belongs to."""
import sys
import time

import pyatspi

TITLE_START = "Pelorin 2612SH Morvane"
# The boxes whose caption is a label beside them, not their own text.
CAPTIONED = {"Event", "Initials", "Line", "Sta", "Cruise", "Event #", "PST Date", "PST Time", "Lat", "Lon", "UTC"}


def main_window(patience=30.0):
    end = time.monotonic() + patience
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for i in range(app.childCount):
                frame = app.getChildAtIndex(i)
                if frame is not None and frame.name.startswith(TITLE_START):
                    return frame
        time.sleep(0.25)
    return None


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def reachable(node, top=True):
    """Showing, focusable controls below the window; a table's cells and a
    list's items speak for their table or list."""
    state = node.getState()
    if not state.contains(pyatspi.STATE_SHOWING):
        return
    if not top and state.contains(pyatspi.STATE_FOCUSABLE):
        yield node
    if node.getRoleName() in ("table", "list"):
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from reachable(child, False)


def main():
    frame = main_window()
    if frame is None:
        print("FAILED: no window titled", TITLE_START, "reached the accessibility bus")
        return 1
    failures = []
    spoken = {}
    controls = list(reachable(frame))
    for node in controls:
        role, name, labels = node.getRoleName(), node.name.strip(), labels_of(node)
        if not name and not any(label.strip() for label in labels):
            parent = node.parent
            failures.append(f"a {role} in {parent.getRoleName()} {parent.name!r} has no name and no label")
        for label in labels:
            spoken.setdefault(label, []).append(role)
    for caption in sorted(CAPTIONED):
        if caption not in spoken:
            failures.append(f"no box is labelled {caption!r}")
    # A combo box is named by its text; its caption must come from its label.
    for caption in ("Event", "Initials", "Line", "Sta"):
        if "combo box" not in spoken.get(caption, []):
            failures.append(f"the {caption} combo box is not labelled {caption!r}")
    print(f"{len(controls)} controls reached in {frame.name!r}")
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
