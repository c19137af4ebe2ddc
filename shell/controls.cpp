#include "shell/controls.h"

#include "document/long_run_layout.h"
#include "document/undo_history.h"
#include "shell/texts.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QListView>
#include <QScrollBar>
#include <QMimeData>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTextDocument>
#include <limits>

namespace shell {

namespace {

constexpr int kDroppedDownHeight = 160; // field and list together
constexpr int kBorderHeight = 2;        // one 3-D edge, top or bottom
constexpr int kMarkRoom = 8;            // a line's mark, left of its number

class TallerItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 1);
    }
};

// Qt's single-line fields stop at 32767 characters unless told otherwise.
void removeLengthLimit(QLineEdit *field)
{
    field->setMaxLength(std::numeric_limits<int>::max());
}

void hideInactiveSelection(QWidget *field)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    field->setPalette(palette);
}

} // namespace

WrappingButton::WrappingButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionArea(), kCaptionFlags, palette(), isEnabled(), caption, QPalette::ButtonText);
}

QRect WrappingButton::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Qt's Windows styles keep 4 pixels clear above and below, too few for two lines of
    // the forms' 12-pixel text in a 32-pixel button; the edge itself is 2 pixels.
    const int needed = fontMetrics().boundingRect(area, kCaptionFlags, text()).height();
    if (needed > area.height()) {
        area.setTop(std::min(area.top(), kBorderHeight));
        area.setBottom(std::max(area.bottom(), height() - 1 - kBorderHeight));
    }
    return area;
}

FilledLabel::FilledLabel(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

EditBox::EditBox(QWidget *parent)
    : QLineEdit(parent)
{
    removeLengthLimit(this);
    hideInactiveSelection(this);
    keepOneLineHigh();
}

void EditBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        keepOneLineHigh();
    QLineEdit::changeEvent(event);
}

// A minimum height also raises any lower height the form gives.
void EditBox::keepOneLineHigh()
{
    setMinimumHeight(fontMetrics().height() + 2 * kBorderHeight);
}

MultiLineEditBox::MultiLineEditBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Qt's own layout would take minutes over a pasted megabyte without a break opportunity.
    auto *text = new QTextDocument(this);
    auto *layout = new document::LongRunLayout(text);
    layout->setPaintDevice(viewport());
    text->setDocumentLayout(layout);
    text->setDefaultFont(font());
    setDocument(text);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    hideInactiveSelection(this);
    document::UndoHistory::of(document());
}

// The margin of line numbers: painted and asked by the box, which knows where its lines are.
class LineNumberMargin : public QWidget
{
public:
    explicit LineNumberMargin(MultiLineEditBox *box)
        : QWidget(box), m_box(box)
    {
        setObjectName(QStringLiteral("lineNumbers"));
    }

protected:
    void paintEvent(QPaintEvent *event) override { m_box->paintLineNumbers(event); }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const auto *help = static_cast<QHelpEvent *>(event);
            const QTextBlock line = m_box->lineAtHeight(help->pos().y());
            const std::optional<MultiLineEditBox::LineMark> mark = line.isValid() && m_box->m_marks
                ? m_box->m_marks(line)
                : std::nullopt;
            if (mark)
                QToolTip::showText(help->globalPos(), mark->text, this);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(event);
    }

private:
    MultiLineEditBox *m_box;
};

void MultiLineEditBox::showLineNumbers(LineMarks marks)
{
    m_marks = std::move(marks);
    if (!m_lineNumbers) {
        m_lineNumbers = new LineNumberMargin(this);
        connect(this, &QPlainTextEdit::blockCountChanged, this, &MultiLineEditBox::fitLineNumbers);
        connect(this, &QPlainTextEdit::updateRequest, m_lineNumbers, [this](const QRect &rect, int dy) {
            if (dy)
                m_lineNumbers->scroll(0, dy);
            else
                m_lineNumbers->update(0, rect.y(), m_lineNumbers->width(), rect.height());
        });
        m_lineNumbers->show();
    }
    fitLineNumbers();
}

void MultiLineEditBox::updateLineMarks()
{
    if (m_lineNumbers)
        m_lineNumbers->update();
}

// As wide as the largest number, and room for a mark before it.
void MultiLineEditBox::fitLineNumbers()
{
    const int digits = int(QString::number(std::max(blockCount(), 10)).size());
    const int width = fontMetrics().horizontalAdvance(u'9') * digits + kMarkRoom + 4;
    if (viewportMargins().left() != width)
        setViewportMargins(width, 0, 0, 0);
    const QRect inside = contentsRect();
    m_lineNumbers->setGeometry(inside.left(), inside.top(), width, inside.height());
}

void MultiLineEditBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    if (m_lineNumbers)
        fitLineNumbers();
}

// Only the lines in sight are painted: a text of hundreds of thousands of lines costs the
// margin no more than a short one.
void MultiLineEditBox::paintLineNumbers(QPaintEvent *event)
{
    QPainter painter(m_lineNumbers);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    const int width = m_lineNumbers->width();
    const int lineHeight = fontMetrics().height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF place = blockBoundingGeometry(block).translated(contentOffset());
        if (place.top() > event->rect().bottom())
            break;
        if (!block.isVisible() || place.bottom() < event->rect().top())
            continue;
        const int top = int(place.top());
        if (m_marks) {
            if (const std::optional<LineMark> mark = m_marks(block)) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(mark->colour);
                const int size = kMarkRoom - 2;
                painter.drawEllipse(QRect(1, top + (lineHeight - size) / 2, size, size));
                painter.restore();
            }
        }
        painter.drawText(QRect(kMarkRoom, top, width - kMarkRoom - 2, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(block.blockNumber() + 1));
    }
}

QTextBlock MultiLineEditBox::lineAtHeight(int y) const
{
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF place = blockBoundingGeometry(block).translated(contentOffset());
        if (place.top() > y)
            break;
        if (place.bottom() >= y)
            return block;
    }
    return {};
}

QMimeData *MultiLineEditBox::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    data->setText(ReadSelectedText(this));
    return data;
}

// Shift+Enter starts a new line as Enter does. Qt's own would insert a line separator
// (U+2028), which a saved file keeps as a character of its line, not as a break.
void MultiLineEditBox::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

EditableList::EditableList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // what is typed stays as typed: nothing completes it
    setFocusPolicy(Qt::StrongFocus);
    removeLengthLimit(lineEdit());
    hideInactiveSelection(lineEdit());
    // A chosen item longer than the field shows its start, not its end.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { lineEdit()->setCursorPosition(0); });
}

// The list is made at its first drop-down, as Qt's own is: a window of lists starts
// sooner when none of them builds its drop-down part before it is wanted.
void EditableList::showPopup()
{
    if (!m_listMade) {
        m_listMade = true;
        auto *list = new QListView(this);
        list->setItemDelegate(new TallerItemDelegate(list));
        setView(list);
        fitDroppedDownHeight();
    }
    // As wide as the longest item, where that is wider than the field: items are told
    // apart by their ends too ("Curse of Binding", "Curse of Vanishing").
    const int scrollBar = view()->verticalScrollBar()->sizeHint().width();
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + scrollBar + 2 * view()->frameWidth());
    QComboBox::showPopup();
}

// Qt's list would choose the item whose text the field holds; here Enter does nothing.
void EditableList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// Qt's list answers a font change by making its drop-down part to give it the font; before
// the first drop-down there is none, and the one made then takes the list's font itself.
void EditableList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && !m_listMade) {
        QWidget::changeEvent(event);
        updateGeometry();
        return;
    }
    QComboBox::changeEvent(event);
}

void EditableList::fitDroppedDownHeight()
{
    const int row = view()->sizeHintForRow(0);
    if (row > 0)
        setMaxVisibleItems(std::max(1, (kDroppedDownHeight - height()) / row));
}

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setScaledContents(true);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace shell
