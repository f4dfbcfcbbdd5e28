#pragma once

class QWidget;
class QtToolkit;
struct ControlSpec;

// Builds the widget of one row of the layout table, with its object name, geometry,
// font, tooltip and start state; a control named in Ctl is attached to the toolkit.
QWidget* makeControl(const ControlSpec& spec, QWidget* parent, QtToolkit& toolkit);
