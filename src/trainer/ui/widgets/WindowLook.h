#pragma once

#include <QBrush>
#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// Small helpers for the look of the main window and its pages: labels that show their
// text as it is (never as rich text), filled backgrounds and text colours.
void setPlainLabel(QLabel *label, const QString &text);
QLabel *plainLabel(QWidget *parent, const QString &name);
void fillBackground(QWidget *widget, const QBrush &brush);
void setTextColour(QWidget *widget, const QColor &colour);
