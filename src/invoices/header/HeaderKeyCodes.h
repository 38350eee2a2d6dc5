#pragma once

class QKeyEvent;

// The key codes the hub's header handling works with are the Windows key
// codes: digits and Latin letters keep their codes, the numeric pad is 96 to
// 105, Enter 13, Up 38, Down 40. A letter of another script (a Persian key)
// counts as a letter key, so it opens a picker as a Latin one does.
namespace HeaderKeyCodes {

int windowsKeyOf(const QKeyEvent &event);

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kDelete = 46;
constexpr int kZero = 48;

// Keys 47 to 90 and 95 to 110: digits, letters and the numeric pad.
bool typingKey(int key);

} // namespace HeaderKeyCodes
