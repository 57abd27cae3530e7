"""The real program as seen over AT-SPI, for the end-to-end scripts run inside their own X display
and session bus: its windows and controls by their accessible names, the problem and the cards
as a pupil reads them, real X key presses, and waiting with a time limit."""
import subprocess
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402

# What an event came from is asked of the program itself, which under the sanitizers on a busy
# machine can take longer than libatspi's 0.8 s: the event would be dropped as its source's error.
Atspi.set_timeout(20000, 30000)


def fail(why):
    print('FAIL: ' + why)
    sys.exit(1)


def pump(seconds=0.0):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


# Generous: under the sanitizers, beside a whole test suite, the program answers slowly.
def until(what, test, seconds=30, state=None):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        found = test()
        if found:
            return found
    fail(what if state is None else f'{what} ({state()})')


def key(*keys):
    subprocess.run(['xdotool', 'key', '--clearmodifiers', *keys], check=True)


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == 'mirupot':
            return app
    return None


def windows(app):
    return [app.get_child_at_index(i) for i in range(app.get_child_count())]


def window_named(part):
    app = program()
    if app is None:
        return None
    for window in windows(app):
        if part in (window.get_name() or '') and window.get_state_set().contains(
                Atspi.StateType.SHOWING):
            return window
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def named(window, name):
    for node in descendants(window):
        if node.get_name() == name:
            return node
    fail(f'no "{name}" in {window.get_name().strip()}')


def description(window, name):
    return named(window, name).get_description() or ''


def text_of(window, name):
    return Atspi.Text.get_text(named(window, name), 0, -1)


def focus_on(window, name):
    return lambda: named(window, name).get_state_set().contains(Atspi.StateType.FOCUSED)


def active(window):
    return lambda: window.get_state_set().contains(Atspi.StateType.ACTIVE)


PLACES = ['百のくらい', '十のくらい', '一のくらい']


def problem(window):
    digits = ''.join(description(window, 'かけられる かず ' + place).strip() for place in PLACES)
    return int(digits), int(description(window, 'かける かず').strip())


def cells(window, side):
    first = 1 if side == 'うさぎ' else 17
    return {k: description(window, f'{side}の カード {k}').strip()
            for k in range(first, first + 16)}


def counter(window):
    return text_of(window, 'もんだい ばんごう').strip()
