#pragma once
// The control kinds every form is built from, promoted into the .ui files. Each kind
// sets its behaviour once, in its constructor.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <functional>
#include <optional>

namespace shell {

// A push button whose caption wraps at its width and stays centred; never a default
// button, so Enter does not press it.
class WrappingButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrappingButton(QWidget *parent = nullptr);

    // Where the caption is laid out: the style's contents rectangle, or, for a caption with
    // more lines than that holds, the whole height within the button's 3-D edges, as a
    // Windows button gives a caption of several lines.
    QRect captionArea() const;
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Static text that fills its whole rectangle with the window's colour; never focused.
class FilledLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FilledLabel(QWidget *parent = nullptr);
};

// A single-line field without length limit, never lower than one line of its font plus
// its border, whose selection shows only while it has the focus.
class EditBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditBox(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void keepOneLineHigh();
};

// The output box: wraps at its width, at word boundaries, breaking anywhere a word too long
// for a line (one of megabytes too, in linear time: LongRunLayout); a vertical scroll bar
// only, Tab leaves it. Its selection leaves it (Ctrl+C, Ctrl+X, dragging) the way its
// whole text leaves through 一键复制: every character as it stands, each line break as CR LF.
class MultiLineEditBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineEditBox(QWidget *parent = nullptr);

    // A mark beside a line in the margin: its colour and what it says on hover.
    struct LineMark {
        QColor colour;
        QString text;
    };
    // Which mark a line has (its first block, from 0), if any; asked only for lines in sight.
    using LineMarks = std::function<std::optional<LineMark>(const QTextBlock &line)>;
    // Shows each line's number in a margin at the box's left, with its mark, if any.
    void showLineNumbers(LineMarks marks);
    // The marks changed: the margin is painted again.
    void updateLineMarks();
    QWidget *lineNumbers() const { return m_lineNumbers; }

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class LineNumberMargin;
    void fitLineNumbers();
    void paintLineNumbers(QPaintEvent *event);
    QTextBlock lineAtHeight(int y) const;

    QWidget *m_lineNumbers = nullptr;
    LineMarks m_marks;
};

// A drop-down list with an edit field: typing inserts nothing into the list and completes
// nothing, and Enter chooses nothing; items one pixel taller than the style's own.
class EditableList : public QComboBox
{
    Q_OBJECT
public:
    explicit EditableList(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Field and list together drop down to 160 pixels.
    void fitDroppedDownHeight();

    bool m_listMade = false;
};

// Shows one picture stretched to the box: width and height scale independently.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
};

} // namespace shell
