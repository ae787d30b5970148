#pragma once
// A push button that shows its full text elided in the middle, so both the start and the end
// of a long playlist or account name stay readable. It elides and nothing else: tooltip, size
// policy and style are its user's business.

#include <QPushButton>
#include <QString>

class QResizeEvent;

class ElidingButton : public QPushButton {
    Q_OBJECT

public:
    // Pixels of the width taken by the frame and padding; the text gets the rest.
    static constexpr int CHROME = 26;

    explicit ElidingButton(QWidget* parent = nullptr);

    // An empty text is stored as empty and leaves the shown text as it was.
    void setFullText(const QString& text);
    QString fullText() const { return _full_text; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _apply_elision();

    QString _full_text;
};
