#pragma once
// The RouterOS version the window writes scripts for: one drop-down in the main window's frame, kept
// in config.ini from one run to the next. Every press and every loaded form file of the window takes it
// through windowEnv; generate buttons say which version they write for ("7.X系列脚本生成").
#include "script/routeros.hpp"

class QWidget;

namespace vorlix {

// The version chosen now: at the start, what config.ini keeps (5.x/6.x when it keeps none).
RouterOs windowRouterOs();

// The label and the drop-down, for the frame's tool row. Picking an item makes it the window's
// version, keeps it in config.ini and relabels the buttons of every window open.
QWidget* createRouterOsChoice(QWidget* parent);

// Picks version `v` in the drop-down, as the user would (a form file made for another version was
// loaded); without the drop-down, only makes it the window's version.
void chooseRouterOs(RouterOs v);

// The captions of the buttons under `root` as they read for the window's version.
void followRouterOs(QWidget* root);

}  // namespace vorlix
