#pragma once
// What a player who started the game from Explorer reads when a data file fails: the line
// the program ends with, then, in French as the game is, the folders it looked in and what to
// do about it. Shown in the Windows message box; the line alone goes to a console or a file.
#include <string>
#include <vector>

// The line, and for a "Runtime error N: ..." line the folders searched (one a line, as the
// player's system writes them) and the advice for error N; any other line as it is.
std::string FailureWithAdvice(const std::string& line, const std::vector<std::string>& searched);
// The same with the folders FindDataFolder searched, as the player's file manager shows
// them; for ExplainUnreadFailuresWith.
std::string FailureWithDataAdvice(const std::string& line);
