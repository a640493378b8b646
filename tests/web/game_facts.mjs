// What the browser tests know of the game: the seed they play, its first word, the cues, and
// the native headless build that plays the same picks.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { paletteIndices, readCues, readScreen, runNative, screenDifferences } from './harness.mjs';

// With this seed the first word is IRAN, of the list of "Pays": E and K are wrong, R, A and
// N win it.
export const Seed = 7;
export const SeedQuery = `?seed=${Seed}`;

// The cues as designed, as [ms from the cue's start, Hz] of each speaker change.
export const { title: TitleTones, click: ClickTones, win: WinTones, loss: LossTones } =
    readCues(join(dirname(fileURLToPath(import.meta.url)), '../cues.txt'));

export const StartLine = 'Cliquez ou touchez pour jouer';
export const EndLine = 'Fin de la partie. Cliquez ou touchez pour rejouer.';

// The native game's last screen and tones after the picks, run once for each list of picks.
export function nativeGames(binary, dataFolder) {
    const runs = new Map();
    return (picks) => {
        const key = JSON.stringify(picks);
        if (!runs.has(key)) {
            runs.set(key, runNative(binary, dataFolder, Seed, picks));
        }
        return runs.get(key);
    };
}

export async function assertScreenIs(page, expected) {
    const actual = paletteIndices(await readScreen(page), expected.palette);
    const { count, points } = screenDifferences(expected.screen, actual);
    assert.equal(count, 0, `${count} pixels differ from the native shot, first ${points.join('; ')}`);
}

// The page's tone changes from index start match the cue: the same frequencies, each placed
// on the audio clock within 1 ms of its time in the cue.
export function assertCue(tones, start, cue, name) {
    const placed = tones.slice(start, start + cue.length);
    assert.deepEqual(placed.map((tone) => tone.hz), cue.map(([, hz]) => hz), `${name}: frequencies`);
    for (let i = 0; i < cue.length; ++i) {
        const ms = (placed[i].at - placed[0].at) * 1000;
        assert.ok(Math.abs(ms - cue[i][0]) <= 1,
            `${name}: change ${i} placed at ${ms.toFixed(3)} ms, the cue says ${cue[i][0]} ms`);
    }
}
