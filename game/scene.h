#pragma once
// The title screen, the heading, the score box, the gallows and the hanged figure.

void ShowTitleScreen();
void DrawHeading();
void DrawScorePanel();
void DrawGallows();
void DrawHead();
void DrawBody();
void DrawFirstArm();
void DrawSecondArm();
void DrawLeg();
