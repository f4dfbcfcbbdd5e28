#pragma once

#include <QComboBox>

// A combo box whose text field takes typed text without ever choosing an entry:
// chosen() is raised only when the user picks an entry of the list (with the mouse
// in the drop-down list, or with the arrow keys). A plain editable QComboBox also
// "activates" the entry whose text was typed when Enter is pressed or the field
// loses focus; here that activation is not passed on. A locked box lets the user
// change neither its text nor its choice.
class ChoiceComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ChoiceComboBox(QWidget* parent = nullptr);

    void setLocked(bool locked);
    bool isLocked() const { return locked_; }

    void showPopup() override;

  signals:
    void chosen(int index);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    bool fromTyping_ = false;
    bool locked_ = false;
};
