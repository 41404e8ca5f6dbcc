"""Asks the running program over the accessibility bus what a screen reader
asks: the report's text, the word at the end of a text field and of a spin
box (every boundary at every offset, each within the bus's time limit), the
names of the combo boxes, where a record move went, what Ctrl+Tab to a new
page tells, how many focus events a long logbook sends as it opens, and Tab
and Shift+Tab through its grid."""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The calls a screen reader of this desktop makes, deprecated or not.
warnings.filterwarnings("ignore", category=DeprecationWarning)
B = Atspi.TextBoundaryType
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def walk(node):
    yield node
    try:
        count = node.get_child_count()
    except Exception:
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def named(node, name):
    """The name, or a window's title that starts with it ("Parameters - ...")."""
    actual = node.get_name() or ""
    return name is None or actual == name or actual.startswith(name + " - ")


def find(root, role, name=None, visible=False, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        for node in walk(root):
            try:
                if node.get_role_name() == role and named(node, name):
                    if not visible or showing(node):
                        return node
            except Exception:
                pass
        time.sleep(0.2)
    windows = [f"{w.get_role_name()} {w.get_name()!r}" for w in walk(root)
               if w.get_role_name() in ("dialog", "alert", "frame") and showing(w)]
    raise SystemExit(f"FAIL no {role} {name!r} appeared; showing: {windows}")


def window(app, name):
    """The program's window of that name, if it is open: asked anew, as the
    windows a cached list holds need not be all there are."""
    app.clear_cache()
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and named(child, name):
            return child
    return None


def press(node):
    """Runs the node's action; one that opens a modal dialog answers only
    when the dialog closes, so a short wait for the answer is enough."""
    Atspi.set_timeout(1000, 15000)
    try:
        node.get_action_iface().do_action(0)
    except GLib.GError:
        pass
    Atspi.set_timeout(5000, 15000)


def program(timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and "kx700" in (app.get_name() or ""):
                return app
        time.sleep(0.3)
    raise SystemExit("FAIL the program never appeared on the accessibility bus")


# Every request must be answered within this; a hang is an error.
Atspi.set_timeout(5000, 15000)
app = program()

# The report reads as a read-only document of its lines.
report = find(app, "document frame", "Parameters")
text = report.get_text_iface()
whole = text.get_text(0, -1)
check(whole.startswith("PARAMETERS\nLUSSEN\n"), f"the report reads from its title: {whole[:40]!r}")
check(text.get_text_at_offset(0, B.LINE_START).content == "PARAMETERS\n", "the report reads line by line")
check(report.get_state_set().contains(Atspi.StateType.READ_ONLY), "the report is read-only")
box = text.get_character_extents(0, Atspi.CoordType.SCREEN)
check(box.width > 0 and box.height > 0, "the report's characters stand somewhere")

press(find(app, "menu item", "Wijzigen"))
end = time.time() + 20
while time.time() < end and window(app, "Parameters") is None:
    time.sleep(0.2)
sheet = window(app, "Parameters")
if sheet is None:
    raise SystemExit("FAIL the parameter sheet never opened")

# The word at the end of a text field, and every other boundary anywhere.
field = find(sheet, "text", "Tekst 1")
field.get_editable_text_iface().set_text_contents("Sirene hal")
ftext = field.get_text_iface()
length = ftext.get_character_count()
answered = True
try:
    for offset in range(length + 2):
        for boundary in (B.CHAR, B.WORD_START, B.WORD_END, B.SENTENCE_START, B.SENTENCE_END, B.LINE_START,
                         B.LINE_END):
            for ask in (ftext.get_text_at_offset, ftext.get_text_before_offset, ftext.get_text_after_offset):
                ask(offset, boundary)
except GLib.GError as error:
    answered = False
    print(error)
check(answered, "every boundary request on a text field is answered")
check(ftext.get_text_at_offset(length, B.WORD_START).content == "hal", "the word at the end of a field")

# The control rows' combo boxes by their names, a labelled one by its label.
press(find(sheet, "page tab", "Sturingen"))
for column in ("Gebeurtenis", "Module", "Adres"):
    find(sheet, "combo box", f"Rij 1 - {column}", timeout=5)
    check(True, f"a control row's combo box is named 'Rij 1 - {column}'")
kind = find(sheet, "combo box", "Soort", timeout=5)
check(kind.get_name() == "Soort", "a labelled combo box is named by its label")

# The word at the end of a spin box's text: the dossier's date.
press(find(sheet, "page tab", "Dossier"))
date = find(sheet, "spin button", None, visible=True, timeout=5)
dtext = date.get_text_iface()
dlength = dtext.get_character_count()
try:
    word = dtext.get_text_at_offset(dlength, B.WORD_START).content
except GLib.GError as error:
    word = str(error)
check(dlength > 0 and word == dtext.get_text(0, -1)[-len(word):] and word != "",
      f"the word at the end of a spin box: {word!r}")

# A record move is told with the navigation.
press(find(sheet, "page tab", "Lus"))
next_loop = find(sheet, "push button", "Volgende", visible=True)
before = next_loop.get_description()
check(before == "Nummer 1 - 1 / 16 -", f"the first loop's place: {before!r}")
told = []
listener = Atspi.EventListener.new(lambda event: told.append((event.source.get_name(), event.source.get_description())))
listener.register("object:property-change:accessible-description")
press(next_loop)
context = GLib.MainContext.default()
end = time.time() + 5
while time.time() < end and ("Volgende", "Nummer 2 - 2 / 16 -") not in told:
    context.iteration(False)
    time.sleep(0.01)
check(("Volgende", "Nummer 2 - 2 / 16 -") in told,
      f"the place after a move is told: {told[:3]!r}")

listener.deregister("object:property-change:accessible-description")


def events_until(condition, seconds):
    end = time.time() + seconds
    while time.time() < end and not condition():
        context.iteration(False)
        time.sleep(0.01)


# Ctrl+Tab from a field to a page not shown before: the focus goes straight to
# the new page's field, once, and no caret of that page moves on the way.
moves = []
caret_listener = Atspi.EventListener.new(lambda event: moves.append(("caret", event.source.get_name())))
caret_listener.register("object:text-caret-moved")
focus_listener = Atspi.EventListener.new(
    lambda event: moves.append(("focus", event.source.get_name())) if event.detail1 else None)
focus_listener.register("object:state-changed:focused")
press(find(sheet, "page tab", "Acties"))
events_until(lambda: False, 1)
find(sheet, "text", "Tekst 1", visible=True).get_component_iface().grab_focus()
events_until(lambda: ("focus", "Tekst 1") in moves, 5)
for page in ("Sturingen", "Algemeen"):
    moves.clear()
    CONTROL = 37
    Atspi.generate_keyboard_event(CONTROL, None, Atspi.KeySynthType.PRESS)
    Atspi.generate_keyboard_event(0xFF09, None, Atspi.KeySynthType.SYM)
    Atspi.generate_keyboard_event(CONTROL, None, Atspi.KeySynthType.RELEASE)
    events_until(lambda: any(kind == "focus" for kind, _ in moves), 5)
    events_until(lambda: False, 1)
    focused = [name for kind, name in moves if kind == "focus"]
    check(len(focused) == 1 and moves[0][0] == "focus",
          f"Ctrl+Tab to {page} moves the focus once, before any caret: {moves[:6]!r}")
caret_listener.deregister("object:text-caret-moved")
focus_listener.deregister("object:state-changed:focused")

# A button's press action clicks it a moment later; the sheet is gone only
# then, and the main window takes no command while it is up.
press(find(sheet, "push button", "Annuleren", visible=True))
events_until(lambda: window(app, "Parameters") is None, 10)


# The logbook of 200 entries opens with a handful of focus events, not one
# for every cell it writes.
focused = []
focus = Atspi.EventListener.new(lambda event: focused.append(event.source.get_role_name()) if event.detail1 else None)
focus.register("object:state-changed:focused")
logbook_item = find(app, "menu item", "Logboek")
events_until(lambda: logbook_item.get_state_set().contains(Atspi.StateType.ENABLED), 20)
press(logbook_item)
events_until(lambda: window(app, "Logboek") is not None, 60)
check(window(app, "Logboek") is not None, "the logbook opens")
events_until(lambda: False, 2)
check(len(focused) <= 5, f"the logbook opens with {len(focused)} focus events: {focused[:8]}")

# Tab and Shift+Tab move into the logbook's grid and out of it again.
focus.deregister("object:state-changed:focused")
on = []
keys = Atspi.EventListener.new(lambda event: on.append(event.source.get_role_name()) if event.detail1 else None)
keys.register("object:state-changed:focused")
TAB, SHIFT_TAB = 0xFF09, 0xFE20


def key(symbol):
    """The role of what the key puts the focus on; None when it moves none."""
    on.clear()
    Atspi.generate_keyboard_event(symbol, None, Atspi.KeySynthType.SYM)
    events_until(lambda: bool(on), 3)
    return on[-1] if on else None


in_grid = ("table", "table cell")
reached = any(key(TAB) in in_grid for _ in range(10))
check(reached, "Tab reaches the logbook's grid")
if reached:
    check(key(TAB) not in in_grid, "Tab leaves the grid")
    check(key(SHIFT_TAB) in in_grid, "Shift+Tab goes back into the grid")
    check(key(SHIFT_TAB) not in in_grid, "Shift+Tab leaves the grid")
    check(key(TAB) in in_grid, "Tab goes back into the grid")
    check(key(SHIFT_TAB) == "push button", "Shift+Tab from the grid goes back to the button Tab came from")

sys.exit(1 if failures else 0)
