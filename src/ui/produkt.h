#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;

// The About window "Расчет сети": what the program is for, and "Возврат". It is a
// tool window of the main window, so it has no task-bar button and goes with it.
class Produkt : public QWidget {
    Q_OBJECT
  public:
    explicit Produkt(QWidget* mainWindow);
    ~Produkt() override;

  signals:
    // "Возврат" was clicked; the window has hidden itself.
    void returned();

  protected:
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

  private:
    void centre();

    QPoint home_;
    bool recentring_ = false;
    int corrections_ = 0;
};
