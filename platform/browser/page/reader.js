'use strict';
// What the screen says, in French sentences for a screen reader, from what the game reports.
// A pick is told by its letter and its verdict first: "E : non. Deux erreurs sur six." or
// "R : oui. I, R, tiret, tiret."; a new word, and Répéter, by the whole state; a game's end by
// its outcome, the word and the score's change, which stay said until the next pick.

const PageReader = (function () {
    const Counts = ['Aucune', 'Une', 'Deux', 'Trois', 'Quatre', 'Cinq', 'Six'];
    const WrongPicksToLose = 6;
    // What a won or a lost game adds to the score, which stops at 16 bits either way.
    const WinPoints = 5;
    const LossPoints = -2;
    const Lowest = -32768;
    const Highest = 32767;

    // The last reading, for Répéter and to tell a pick from a redraw.
    let last = null;
    // A game's end, said again before whatever comes next until the next pick.
    let kept = '';

    // A character at a time, as it is shown.
    function spell(word) {
        return Array.from(word, (character) => {
            if (character === '-') {
                return 'tiret';
            }
            return character === ' ' ? 'espace' : character;
        }).join(', ');
    }

    function letters(used) {
        return used === '' ? 'Aucune lettre' : 'Lettres : ' + Array.from(used).join(', ');
    }

    function errors(wrong) {
        if (wrong === 0) {
            return 'Aucune erreur';
        }
        return `${Counts[wrong] || wrong} erreur${wrong > 1 ? 's' : ''} sur six`;
    }

    function number(value) {
        return value < 0 ? 'moins ' + -value : String(value);
    }

    function score(text) {
        return number(Number(text));
    }

    // The whole state of a game being played.
    function state(reading, opening) {
        const parts = [opening];
        parts.push(spell(reading.word), letters(reading.used), errors(reading.wrong));
        if (reading.score !== '') {
            parts.push('Pointage : ' + score(reading.score));
        }
        return parts.join('. ') + '.';
    }

    function themed(reading, words) {
        return reading.theme === '' ? words : `${words}, thème ${reading.theme}`;
    }

    // The last letter picked, with its verdict.
    function verdict(reading) {
        const letter = reading.used.slice(-1);
        return `${letter} : ${reading.word.includes(letter) ? 'oui' : 'non'}.`;
    }

    // The outcome, the word, and the score the panel will show next: the reading's score is
    // the one drawn as the game began.
    function outcome(reading) {
        const won = reading.outcome === 'won';
        const points = won ? WinPoints : LossPoints;
        const parts = [won ? 'Gagné !' : 'Perdu.', `Le mot était ${reading.word}.`,
            `${points > 0 ? 'Plus' : 'Moins'} ${Math.abs(points)} points.`];
        if (reading.score !== '') {
            const next = Math.min(Highest, Math.max(Lowest, Number(reading.score) + points));
            parts.push(`Pointage : ${number(next)}.`);
        }
        return parts.join(' ');
    }

    function withKept(text) {
        return kept === '' ? text : `${kept} ${text}`;
    }

    return {
        // reading: { outcome: 'playing', 'won', 'lost' or 'ended', theme, word, used, wrong,
        // score }. What the live region should say now; '' for nothing new. The end says
        // nothing of its own: the page's closing line follows it (closing).
        say(reading) {
            const previous = last;
            last = reading;
            if (reading.outcome === 'won' || reading.outcome === 'lost') {
                // The pick that ended the game is told first; Fin picks nothing.
                const picked = reading.outcome === 'won' || reading.wrong === WrongPicksToLose;
                kept = outcome(reading);
                return picked && reading.used !== '' ? `${verdict(reading)} ${kept}` : kept;
            }
            if (reading.outcome !== 'playing') {
                return '';
            }
            if (reading.used === '') {
                return withKept(state(reading, themed(reading, 'Nouveau mot')));
            }
            const picked = previous !== null && previous.outcome === 'playing' &&
                reading.used.length > previous.used.length;
            if (!picked) {
                return state(reading, themed(reading, 'Mot'));
            }
            kept = '';
            const found = reading.word.includes(reading.used.slice(-1));
            return `${verdict(reading)} ${found ? spell(reading.word) : errors(reading.wrong)}.`;
        },
        // The whole state, for Répéter: the game's end while it shows.
        repeat() {
            if (last === null || last.outcome === 'ended') {
                return '';
            }
            if (last.outcome === 'playing') {
                return state(last, themed(last, 'Mot'));
            }
            return outcome(last);
        },
        // The page's own line after the game, after its end's sentence.
        closing(line) {
            const text = withKept(line);
            kept = '';
            last = null;
            return text;
        },
    };
})();
