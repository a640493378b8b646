'use strict';
// What the screen says, in French sentences for a screen reader, from what the game reports:
// "N, tiret, tiret, A, tiret. Lettres : E, A, S. Deux erreurs sur six. Pointage : 5."

const PageReader = (function () {
    const Counts = ['Aucune', 'Une', 'Deux', 'Trois', 'Quatre', 'Cinq', 'Six'];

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

    function score(text) {
        return text.startsWith('-') ? 'moins ' + text.slice(1) : text;
    }

    return {
        // reading: { outcome: 'playing', 'won', 'lost' or 'ended', theme, word, used, wrong,
        // score }. The end says nothing: the page's closing line follows it.
        say(reading) {
            if (reading.outcome === 'won') {
                return `Gagné ! Le mot était ${reading.word}.`;
            }
            if (reading.outcome === 'lost') {
                return `Perdu. Le mot était ${reading.word}.`;
            }
            if (reading.outcome !== 'playing') {
                return '';
            }
            const parts = [];
            if (reading.used === '') {
                parts.push(reading.theme === '' ? 'Nouveau mot' : `Nouveau mot, thème ${reading.theme}`);
            }
            parts.push(spell(reading.word), letters(reading.used), errors(reading.wrong));
            if (reading.score !== '') {
                parts.push('Pointage : ' + score(reading.score));
            }
            return parts.join('. ') + '.';
        },
    };
})();
