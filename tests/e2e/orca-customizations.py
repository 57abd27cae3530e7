"""Orca's settings for the end-to-end test, read from Orca's user folder: no speech server (Orca
still says everything, to its log), no braille display or sounds, and every utterance written to
speech.log beside this file as it is said, as Orca's own test harness reads it."""
import logging
import os

import orca.settings

orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
orca.settings.enableBraille = False
orca.settings.enableSound = False

_handler = logging.FileHandler(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), 'speech.log'), encoding='utf-8')
_handler.setFormatter(logging.Formatter('%(message)s'))
_speech = logging.getLogger('speech')
_speech.setLevel(logging.INFO)
_speech.addHandler(_handler)
