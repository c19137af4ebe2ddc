#include "item_editor/kept_work_offer.h"

#include "shell/kept_work.h"

#include <QCoreApplication>
#include <QPushButton>

namespace item_editor {

KeptWorkOffer::KeptWorkOffer(shell::KeptWork *kept, QPushButton *button, QWidget *verdict, QObject *parent)
    : QObject(parent)
    , m_kept(kept)
    , m_button(button)
    , m_verdict(verdict)
    , m_verdictWidth(verdict->width())
{
    connect(kept, &shell::KeptWork::offerChanged, this, &KeptWorkOffer::show);
    connect(button, &QPushButton::clicked, kept, &shell::KeptWork::restore);
    show();
}

void KeptWorkOffer::show()
{
    const shell::KeptOffer offer = m_kept->offer();
    const bool shown = offer.kind != shell::KeptOffer::Kind::None;
    if (offer.kind == shell::KeptOffer::Kind::Restorable) {
        const QString text = QCoreApplication::translate("KeptWorkOffer", "恢复上次的内容（%n 行）", nullptr,
                                                         static_cast<int>(offer.lineCount));
        m_button->setText(text);
        m_button->setAccessibleName(text);
        m_button->setToolTip(QCoreApplication::translate("KeptWorkOffer", "上次保留于 %1，文件：%2")
                                 .arg(offer.keptAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), offer.path));
        m_button->setEnabled(true);
    } else if (offer.kind == shell::KeptOffer::Kind::Unreadable) {
        const QString text = QCoreApplication::translate("KeptWorkOffer", "上次的内容无法恢复");
        m_button->setText(text);
        m_button->setAccessibleName(text);
        m_button->setToolTip(QCoreApplication::translate("KeptWorkOffer", "文件已损坏，已原样保留：%1").arg(offer.path));
        m_button->setEnabled(false);
    }
    m_button->setVisible(shown);
    // The verdict keeps the part of the line the offer leaves.
    const int room = shown ? m_button->x() - m_verdict->x() - 8 : m_verdictWidth;
    m_verdict->resize(room, m_verdict->height());
}

} // namespace item_editor
