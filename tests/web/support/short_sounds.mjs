// Short stand-ins for the recordings: every WAV file of the site is served as 20 ms of silence,
// so that a whole 81-problem times-table match takes about a minute. Everything else about a
// sound stays real: the page loads, decodes and plays each file and waits for its end.
import {answer} from './routes.mjs';

const RATE = 8000;
const SAMPLES = RATE / 50;

function silentWav() {
    const data = SAMPLES * 2;
    const wav = Buffer.alloc(44 + data);
    wav.write('RIFF', 0, 'ascii');
    wav.writeUInt32LE(36 + data, 4);
    wav.write('WAVEfmt ', 8, 'ascii');
    wav.writeUInt32LE(16, 16);
    wav.writeUInt16LE(1, 20);  // PCM
    wav.writeUInt16LE(1, 22);  // mono
    wav.writeUInt32LE(RATE, 24);
    wav.writeUInt32LE(RATE * 2, 28);
    wav.writeUInt16LE(2, 32);
    wav.writeUInt16LE(16, 34);
    wav.write('data', 36, 'ascii');
    wav.writeUInt32LE(data, 40);
    return wav;
}

// The route that serves them, for startStaticServer's routes.
export const SHORT_SOUNDS = [/\.WAV$/i, answer({type: 'audio/wav', body: silentWav()})];
