#!/usr/bin/env python3
"""Walks Velmora's windows as a screen reader sees them, through the
accessibility bus, and fails on any control a person acts on that has no name.

    accessible_names.py VELMORA HOME

Runs inside a session bus with the accessibility bus up, on an X display; the
windows and pages are opened with the keyboard, as a person without a mouse
opens them. Exits 0 when every control of every window and page has a name.
"""
import os
import subprocess
import sys
import time

import pyatspi

ACTED_ON = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_LINK, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM,
}

failures = []
walked = []


def acted_on(node):
    role = node.getRole()
    if role == pyatspi.ROLE_TEXT:
        return node.getState().contains(pyatspi.STATE_EDITABLE)
    return role in ACTED_ON


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(window, where):
    """Every control shown in the window has a name; a control's own parts
    (a list's rows, a combo box's list) are its own business."""
    count = 0
    stack = [window]
    while stack:
        node = stack.pop()
        if not showing(node):
            continue
        if acted_on(node):
            count += 1
            if not (node.name or "").strip():
                place = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                failures.append(f"{where}: a {node.getRoleName()} without a name at {place.x},{place.y}")
            continue
        stack.extend(children(node))
    if count == 0:
        failures.append(f"{where}: no control found at all")
    walked.append(f"{where}: {count} controls")


def wait_for(what, test, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = test()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAILED: {what}")


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def window(app, title):
    for w in children(app):
        if w.name == title and showing(w):
            return w
    return None


def find(node, test):
    stack = [node]
    while stack:
        n = stack.pop()
        if test(n):
            return n
        stack.extend(children(n))
    return None


def shows_header(dialog, caption):
    return find(dialog, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == caption and showing(n))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def focus(title):
    """Gives the window of that title the keyboard, as a window manager would
    when it opens: the display has none."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True, timeout=15).stdout.split()
    if not found:
        sys.exit(f"FAILED: no X window {title}")
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True, timeout=15)


def main():
    velmora, home = os.path.abspath(sys.argv[1]), sys.argv[2]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = open(os.path.join(home, "..", "app.log"), "w")
    app_process = subprocess.Popen([velmora, home], cwd=home, env=env, stdout=log, stderr=log)
    try:
        app = wait_for("Velmora did not appear on the accessibility bus", lambda: application(app_process.pid), 30)
        main_window = wait_for("the main window did not appear", lambda: window(app, "Velmora"), 30)
        walk(main_window, "main window")
        focus("Velmora")

        # The Options dialog on the path of "Team Options", page by page.
        keys("ctrl+F10")
        options = wait_for("Ctrl+F10 opened no Options dialog", lambda: window(app, "Options"))
        focus("Options")
        for page in ["Option Types", "Team Options", "Misc Options", "Statistic File Options", "Program Options"]:
            wait_for(f"Next did not show {page}", lambda: shows_header(options, page))
            walk(options, page)
            if page != "Program Options":
                keys("alt+n")
        keys("Escape")
        wait_for("Escape did not close the Options dialog", lambda: not window(app, "Options"))
        focus("Velmora")

        # Opened again it starts on the option type, which Down turns to "Schedule Options".
        keys("ctrl+F10")
        options = wait_for("Ctrl+F10 opened no Options dialog again", lambda: window(app, "Options"))
        focus("Options")
        wait_for("the dialog did not open on its first page", lambda: shows_header(options, "Option Types"))
        keys("Down", "alt+n")
        wait_for("Next did not show Schedule Options", lambda: shows_header(options, "Schedule Options"))
        walk(options, "Schedule Options")
        keys("alt+b")
        wait_for("Back did not show Option Types", lambda: shows_header(options, "Option Types"))
        add = find(options, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Add Version")
        add.queryAction().doAction(0)
        wait_for("Add Version showed no version slots",
                 lambda: find(options, lambda n: n.name == "Version Slot 1 ZMP File Name" and showing(n)))
        walk(options, "Option Types with the version slots")
        keys("Escape")
        wait_for("Escape did not close the Options dialog", lambda: not window(app, "Options"))
        focus("Velmora")

        keys("ctrl+d")
        directories = wait_for("Ctrl+D opened no Edit Directories", lambda: window(app, "Edit Directories"))
        focus("Edit Directories")
        walk(directories, "Edit Directories")
        keys("Escape")
        wait_for("Escape did not close Edit Directories", lambda: not window(app, "Edit Directories"))
        focus("Velmora")

        keys("alt+h", "Up", "Return")
        about = wait_for("Help > About opened no About window", lambda: window(app, "About Velmora..."))
        focus("About Velmora...")
        walk(about, "About")
        keys("Escape")
        wait_for("Escape did not close About", lambda: not window(app, "About Velmora..."))
        focus("Velmora")

        keys("alt+a", "Up", "Return")
        history = wait_for("Action > Run History opened no window", lambda: window(app, "Run History"))
        focus("Run History")
        walk(history, "Run History")
        keys("Escape")
        wait_for("Escape did not close Run History", lambda: not window(app, "Run History"))
        focus("Velmora")

        # A team's card: Tab on to the list, then Enter on a row chosen with Down.
        teams = find(main_window, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
        for _ in range(30):
            if teams.getState().contains(pyatspi.STATE_FOCUSED):
                break
            keys("Tab")
        else:
            sys.exit("FAILED: Tab never reached the team list")
        keys("Down", "Return")
        card = wait_for("Enter on a team opened no card",
                        lambda: next((w for w in children(app)
                                      if (w.name or "").startswith("Team ") and showing(w)), None))
        walk(card, "team card")
    finally:
        app_process.terminate()
        app_process.wait(10)

    for line in walked:
        print(line)
    if failures:
        for line in failures:
            print("FAILED:", line)
        sys.exit(1)
    print("passed")


main()
