#!/usr/bin/python3
"""What Orca says of the real program, read from Orca's speech log while real X key presses play
a match: the menu's buttons as the focus reaches them, a game window's title as it opens (and
nothing of its hidden look-back panel), the first prompt after はじめる and the next, a marked
card cell in Orca's flat review, and the win. The program's own accessibility tree only tells the
test what the pupil sees (the problem, the cards), so that it can answer. Orca's event log tells
how many of the program's events one はじめる leaves Orca to handle: past 50 queued, Orca 43
throws away all but the focus events, the message line's announcement with them.

Run by orca_speech.sh inside its X display and session bus, with Orca running; arguments: Orca's
speech log and its event log. Prints what Orca said, then PASS or FAIL: why."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_tree import (  # noqa: E402
    active, cells, counter, fail, focus_on, key, problem, program, text_of, until, window_named)

speech_log, event_log = sys.argv[1:3]
# A key's echo is followed by its voice.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: \{.*\})?")


def said():
    with open(speech_log, encoding='utf-8') as log:
        return [m.group(1) for m in map(UTTERANCE.fullmatch, log.read().splitlines()) if m]


def event_log_lines():
    with open(event_log, encoding='utf-8') as log:
        return log.read().splitlines()


QUEUED = re.compile(r'EVENT MANAGER: Queueing (\S+) .* from \[application \| mirupot\]')


def hears(what, accepts, since):
    """The first utterance after the first `since` that accepts() takes, waited for."""
    found = until(f'Orca did not say {what}',
                  lambda: next((u for u in said()[since:] if accepts(u)), None),
                  state=lambda: 'it said ' + repr(said()[since:][-10:]))
    print(f'{what}: "{found}"')
    return found


def button(name):
    # Orca speaks its own words in the pupil's language.
    return lambda u: re.fullmatch(re.escape(name) + r' プッシュボタン\.?', u) is not None


until('the program did not appear on the accessibility bus', program, 20)
menu = until('the menu window did not show', lambda: window_named('VER1.0'))
hears('the menu\'s first button on opening', button('かけ算　九九'), 0)
until('the menu opened without the focus on its first button', focus_on(menu, 'かけ算　九九'))
start = len(said())
key('Tab')
hears('the next button after Tab', button('　　２位数×１位数'), start)

start = len(said())
key('space')
form5 = until('Space did not open Form5', lambda: window_named('２位数　×　１位数'))
# Keys go to the window the window manager has made active, which on a busy machine comes later.
until('Form5 did not become the active window', active(form5))
# The window itself has the keys (the digits answer, Alt+H starts): Orca says its title. The
# look-back panel stays hidden until asked for, and nothing of it is read.
title = form5.get_name().strip()


def of_the_panel(utterance):
    return any(words in utterance for words in ('ふりかえり', 'まちがえた もんだい', 'ぜんぶ せいかい'))


hears('the game window on opening', lambda u: title in u or of_the_panel(u), start)
if any(of_the_panel(u) for u in said()[start:]):
    fail('opening the window, Orca read the hidden look-back panel: ' + repr(said()[start:]))

# The first problem's prompt, heard after はじめる: the program's events that come with it are
# few enough for Orca to handle them all.
start, mark = len(said()), len(event_log_lines())
key('alt+h')
first = until('はじめる did not put a problem up', lambda: (
    lambda text: text if 'おしてね' in text else None)(text_of(form5, 'メッセージ').strip()))
try:
    hears('the first prompt', lambda u: u == '通知 ' + first, start)
finally:
    lines = event_log_lines()[mark:]
    burst = [m.group(1) for m in map(QUEUED.search, lines) if m]
    described = burst.count('object:property-change:accessible-description')
    pruned = [line.split('EVENT MANAGER: ')[1] for line in lines if 'events pruned' in line]
    print(f'はじめる: Orca queued {len(burst)} of the program\'s events, {described} of them '
          f'description changes; floods: {pruned or "none"}')

multiplicand, multiplier = problem(form5)
product = multiplicand * multiplier
left = cells(form5, 'うさぎ')
if str(product) not in left.values():
    fail(f'{multiplicand} x {multiplier} = {product} is on no cell of the left card: {left}')
before = counter(form5)
start = len(said())
key(*str(product))
until('the right answer brought no next problem', lambda: counter(form5) != before)
prompt = until('the next problem had no prompt', lambda: (
    lambda text: text if 'おしてね' in text else None)(text_of(form5, 'メッセージ').strip()))
hears('the next prompt', lambda u: u == '通知 ' + prompt, start)

# The marked cell, read in flat review from the window's top, line by line (Orca+7, then 9).
start = len(said())
key('KP_Insert+KP_Home')
hears('the top line in flat review', lambda u: True, start)
for _ in range(12):
    start = len(said())
    key('KP_Page_Up')
    line = hears('the next line', lambda u: True, start)
    if f'{product} まる' in line:
        break
else:
    fail(f'no line of the window said "{product} まる"')
# The line is the cards' row, left then right: on the left card every copy of the answer marked,
# nothing else and nothing on the right card.
row = (min(k for k, number in left.items() if number == str(product)) - 1) // 4
right = cells(form5, 'くま')
expected = [(left[k], left[k] == str(product)) for k in range(4 * row + 1, 4 * row + 5)] + [
    (right[k], False) for k in range(4 * row + 17, 4 * row + 21)]
if [(number, bool(mark)) for number, mark in re.findall(r'(\d+)( まる)?', line)] != expected:
    fail(f'the row is said as "{line}", not with the marks of {expected}')

# Every answer right, by both pupils, to the win.
wins = ('通知 うさぎの　かちです！', '通知 くまの　かちです！')
start = len(said())


def won():
    return any('かちです' in u for u in said()[start:])


for _ in range(40):
    if won():
        break
    before = counter(form5)
    multiplicand, multiplier = problem(form5)
    key(*str(multiplicand * multiplier))
    until('the answer brought neither the next problem nor the win',
          lambda: counter(form5) != before or won())
else:
    fail('no win after 40 problems')
hears('the win', lambda u: u in wins, start)
print('PASS')
