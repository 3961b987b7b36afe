#pragma once
// The interface language: Simplified as the page tables are written, or Traditional from the built-in
// language packs, chosen in the settings and fixed for the whole run. A pack is applied from memory
// when a window (or a page of the main window) is built, by control name; nothing is written to disk.
#include <QString>
#include <string>

#include "forms/language_pack.hpp"

class QTreeWidget;
class QWidget;

namespace vorlix {

// A dynamic property that names the input a caption belongs to, for a label that has no control name
// of its own; the pack's input label is its text. (A page builds its row labels and hints from the
// pack itself: see PageView.)
inline constexpr char kLabelOfProperty[] = "vorlixLabelOf";
// The built-in pack with that file name ("language1.ini"); empty when there is none.
LanguagePack builtinLanguagePack(const std::string& fileName);

// Gives the widgets below `root` (and `root` itself) the pack's texts, by objectName and kind: edit
// boxes their content and labels their caption only where the pack's value is not empty; buttons,
// radio buttons, check boxes and group boxes their caption even when it is empty. A control the pack
// does not list keeps its text, and a script pane is never touched. The texts the packs do not hold,
// which the program shows beside the controls (tab captions, the column titles of lists, a window's
// title, labels without a control name), are converted to Traditional.
void applyLanguagePack(QWidget* root, const LanguagePack& pack);

// The interface language of this run, set by the main window when it reads the choice.
void setTraditionalInterface(bool traditional);
bool traditionalInterface();
// Simplified text of the program's own that no language pack holds, converted to Traditional
// character by character as the packs are; the text as it is when the conversion is not installed.
QString toTraditional(const QString& simplified);
// A text the program shows (a message, the status line) in the interface language of this run.
QString shownText(const QString& simplified);
std::string shownText(const std::string& simplified);

// Sets the items of a navigation tree (item index in Qt::UserRole) from section `section` of the pack.
void applyLanguagePack(QTreeWidget* tree, const std::string& section, const LanguagePack& pack);

}  // namespace vorlix
