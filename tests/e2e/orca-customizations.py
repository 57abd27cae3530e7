"""Orca's settings for the end-to-end test, read from Orca's user folder: no speech server (Orca
still says everything, to its log), no braille display or sounds, and every utterance written to
speech.log beside this file as it is said, as Orca's own test harness reads it. What Orca's event
manager says of its queue (each event queued, and how many a flood threw away) goes to events.log
there too."""
import logging
import os
import re

import orca.debug
import orca.settings

orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
orca.settings.enableBraille = False
orca.settings.enableSound = False

_here = os.path.dirname(os.path.abspath(__file__))
_handler = logging.FileHandler(os.path.join(_here, 'speech.log'), encoding='utf-8')
_handler.setFormatter(logging.Formatter('%(message)s'))
_speech = logging.getLogger('speech')
_speech.setLevel(logging.INFO)
_speech.addHandler(_handler)


class _EventQueueLog:
    """Orca's debug output, of which only the event queue's lines are kept, a line at a time."""
    KEPT = re.compile(r'EVENT MANAGER: (Queueing |\d+ events pruned)')
    # No file by this name: Orca's crash handler, which needs one, writes elsewhere.
    name = ''

    def __init__(self, path):
        self._log = open(path, 'w', encoding='utf-8', buffering=1)

    def write(self, text):
        if self.KEPT.search(text):
            self._log.write(text.rstrip('\n') + '\n')

    def writelines(self, lines):
        self.write(''.join(lines))

    def flush(self):
        self._log.flush()


orca.debug.debugFile = _EventQueueLog(os.path.join(_here, 'events.log'))
orca.debug.debugLevel = orca.debug.LEVEL_INFO
