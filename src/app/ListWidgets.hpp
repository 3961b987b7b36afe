#pragma once
// The widgets of line lists and list boxes, for the table of widget kinds (ControlWidgets).
#include "app/ControlWidgets.hpp"

namespace vorlix {

QWidget* createLineList(WidgetHost& host, const ControlSpec& c, int cells);
void readLineList(const QWidget* w, const ControlSpec& c, FieldValue& v);
void writeLineList(QWidget* w, const ControlSpec& c, const FieldValue& v);

QWidget* createListBox(WidgetHost& host, const ControlSpec& c, int cells);
void readListBox(const QWidget* w, const ControlSpec& c, FieldValue& v);
void writeListBox(QWidget* w, const ControlSpec& c, const FieldValue& v);

}  // namespace vorlix
