#pragma once
// The shaded renderer's pen, for tests that check where a text ended.

// The pen x after the last character the renderer drew.
int ShadePenX();
// The pen x saved by the last accent composition; it outlives the call that saved it.
int SavedShadePenX();
