#pragma once

#include <QGroupBox>

// A frame as the layout draws it: an etched border whose top edge runs through the
// middle of the caption, on an opaque ground that hides what lies behind the frame.
class PanelBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit PanelBox(const QString& title, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* e) override;
};
