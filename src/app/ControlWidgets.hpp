#pragma once
// The Qt widget of each kind of control, in one table beside the form model's KindInfo
// (forms/control_kind.hpp): how the widget is made, how its value is read into a form and how an
// update is written to it. The page (PageView) lays the widgets out as the layout plan says.
#include <QString>
#include <string>
#include <string_view>

#include "forms/page_entry.hpp"

class QButtonGroup;
class QObject;
class QWidget;

namespace vorlix {

class ScriptPane;

// What a widget needs of the page it sits on.
class WidgetHost {
public:
    // The object the widgets' connections live with, and the parent of the widgets.
    virtual QWidget* hostWidget() = 0;
    virtual const Binding* binding(std::string_view control) const = 0;
    // Runs what the page binds to a control.
    virtual void press(std::string_view control) = 0;
    // Whether the page is setting its widgets itself (no change the user made: it runs nothing).
    virtual bool applying() const = 0;
    // The set of radio buttons that exclude each other, made on first use.
    virtual QButtonGroup* radioSet(const std::string& name) = 0;
    // A button acting on a script pane (or a label) of its window.
    virtual void runCommand(const ControlSpec& button) = 0;
    // The script pane of the page, where its presses put their scripts: the first one made.
    virtual void adoptScriptPane(ScriptPane* pane) = 0;

protected:
    ~WidgetHost() = default;
};

struct WidgetKind {
    ControlKind kind;
    // Makes the widget of a control; `cells` is the width the layout plan gives a field (0: none).
    QWidget* (*create)(WidgetHost& host, const ControlSpec& c, int cells);
    // Reads the widget's value into the control's field of a form (nothing for a kind without a value).
    void (*read)(const QWidget* w, const ControlSpec& c, FieldValue& value);
    // Shows a value set by a binding.
    void (*write)(QWidget* w, const ControlSpec& c, const FieldValue& value);
};

const WidgetKind& widget_kind(ControlKind kind);

// A caption as buttons and boxes show it: a single '&' would be taken for a shortcut marker and vanish.
QString shownCaption(const QString& text);

}  // namespace vorlix
