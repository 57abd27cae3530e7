#!/usr/bin/python3
"""What a screen reader gets from the real program over AT-SPI, driven by real X key presses:
the focus on the menu's buttons and on nothing in a game window as it opens, the message line's
changes as they happen (as text changes and as notifications, which Orca reads out), a marked
card cell read differently from an unmarked one, and the win said as one sentence when it shows.

Run by screen_reader.sh inside its X display and session bus; prints PASS or FAIL: why."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_tree import (  # noqa: E402
    Atspi, GLib, active, cells, counter, descendants, description, fail, focus_on, key, problem,
    program, pump, text_of, until, window_named)

events = []  # (type, role, name, text) in the order they came


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.get_role_name(), source.get_name() or '',
                       event.any_data if isinstance(event.any_data, str) else ''))
    except GLib.Error:
        pass  # the object went away meanwhile


listener = Atspi.EventListener.new(on_event)
for kind in ('focus:', 'object:text-changed', 'object:state-changed:showing'):
    listener.register(kind)


def heard_since(start, kind, name, text=None):
    return lambda: any(
        e[0].startswith(kind) and e[2] == name and (text is None or text in e[3])
        for e in events[start:])


def notice(e):
    return e[0] == 'object:state-changed:showing' and e[1] == 'notification'


def win_notice(e):
    return notice(e) and e[2].endswith('かちです！')


until('the program did not appear on the accessibility bus', program, 20)
menu = until('the menu window did not show', lambda: window_named('VER1.0'))
# The menu's first button has the focus, and Tab walks on to the next.
until('the menu opened without the focus on its first button', focus_on(menu, 'かけ算　九九'))
key('Tab')
until('Tab did not reach ２位数×１位数', focus_on(menu, '　　２位数×１位数'))
key('space')
form5 = until('Space did not open Form5', lambda: window_named('２位数　×　１位数'))
# Keys go to the window the window manager has made active, which on a busy machine comes later.
until('Form5 did not become the active window', active(form5))
# The window itself has the keys: nothing in it claims the focus, its hidden look-back panel least
# of all.
focused = [f'{node.get_role_name()} "{node.get_name()}"' for node in descendants(form5)
           if node.get_state_set().contains(Atspi.StateType.FOCUSED)]
if focused:
    fail('opening Form5, the focus is reported on ' + ', '.join(focused))
pump(0.5)

start = len(events)
key('alt+h')
until('the message line\'s prompt did not change after はじめる',
      heard_since(start, 'object:text-changed:insert', 'メッセージ', 'おしてね'),
      state=lambda: 'it reads "' + text_of(form5, 'メッセージ') +
      '"; heard since: ' + repr(events[start:][:12]))
# Orca reads a notification as it shows; a text box's changes only while it has the focus.
said = until('the message line\'s prompt was not announced', lambda: [
    e[2] for e in events[start:] if notice(e) and 'おしてね' in e[2]])
print('announced the message line: ' + said[-1])

multiplicand, multiplier = problem(form5)
product = multiplicand * multiplier
left = cells(form5, 'うさぎ')
holding = [k for k, number in left.items() if number == str(product)]
other = next(k for k, number in left.items() if number != str(product))
if not holding:
    fail(f'{multiplicand} x {multiplier} = {product} is on no cell of the left card: {left}')
key(*str(product))
cell = f'うさぎの カード {holding[0]}'
# Asked for when the pupil reaches it: a label's changes are not announced.
marked = until(f'{cell} did not tell its mark',
               lambda: (lambda said: said if 'まる' in said else None)(description(form5, cell)))
unmarked = description(form5, f'うさぎの カード {other}')
print(f'a marked cell is heard as "{marked}", an unmarked one as "{unmarked}"')
if marked.strip() != f'{product} まる':
    fail(f'the marked cell says "{marked}"')
if 'まる' in unmarked:
    fail(f'an unmarked cell says "{unmarked}"')

# Every answer right, by both pupils, to the win, which is said when it shows.
for _ in range(40):
    if window_named('２位数　×　１位数') is None:
        fail('Form5 went away')
    if any(win_notice(e) for e in events):
        break
    before = counter(form5)
    multiplicand, multiplier = problem(form5)
    start = len(events)
    key(*str(multiplicand * multiplier))
    until('the answer brought neither the next problem nor the win',
          lambda: counter(form5) != before or any(win_notice(e) for e in events[start:]))
else:
    fail('no win after 40 problems')
notification = [e for e in events if win_notice(e)][-1]
print(f'the win, shown: "{notification[2]}"')
if notification[2] not in ('うさぎの　かちです！', 'くまの　かちです！'):
    fail(f'the win is heard as "{notification[2]}"')
print('PASS')
