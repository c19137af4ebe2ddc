#include "item_editor/kept_work_offer.h"

#include "document/kept_work.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace item_editor {

namespace {

QString keptAt(const document::KeptOffer &offer)
{
    return offer.keptAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The file a text belongs to, by its name, for a title; empty for a text of no file.
QString fileOf(const document::KeptOffer &offer)
{
    return offer.source.path.isEmpty() ? QString() : QStringLiteral(" · ") + QFileInfo(offer.source.path).fileName();
}

// Where the text and its file are, for a tooltip.
QString placesOf(const document::KeptOffer &offer)
{
    QString places = QDir::toNativeSeparators(offer.path);
    if (!offer.source.path.isEmpty())
        places += u'\n' + QCoreApplication::translate("KeptWorkOffer", "来自文件：%1").arg(QDir::toNativeSeparators(offer.source.path));
    return places;
}

} // namespace

KeptWorkOffer::KeptWorkOffer(document::KeptWork *kept, QToolButton *button, std::function<bool()> mayRestore,
                             QObject *parent)
    : QObject(parent)
    , m_kept(kept)
    , m_button(button)
    , m_menu(new QMenu(button))
    , m_mayRestore(std::move(mayRestore))
{
    m_menu->setObjectName(QStringLiteral("keptWorkMenu"));
    m_menu->setToolTipsVisible(true);
    button->setMenu(m_menu);
    connect(kept, &document::KeptWork::offerChanged, this, &KeptWorkOffer::show);
    connect(button, &QToolButton::clicked, this, [this] { restore({}); });
    show();
}

void KeptWorkOffer::show()
{
    const document::KeptOffer offer = m_kept->offer();
    const bool shown = offer.kind != document::KeptOffer::Kind::None;
    if (offer.kind == document::KeptOffer::Kind::Restorable) {
        // A plain int for %n: lupdate does not see a message whose count is a cast.
        const int lines = static_cast<int>(offer.lineCount);
        const QString text = QCoreApplication::translate("KeptWorkOffer", "恢复上次的内容（%n 行）", nullptr, lines);
        m_button->setText(text);
        m_button->setAccessibleName(text);
        m_button->setToolTip(QCoreApplication::translate("KeptWorkOffer", "上次保留于 %1，文件：%2")
                                 .arg(keptAt(offer), placesOf(offer)));
    } else if (offer.kind == document::KeptOffer::Kind::Unreadable) {
        const QString text = QCoreApplication::translate("KeptWorkOffer", "上次的内容无法恢复");
        m_button->setText(text);
        m_button->setAccessibleName(text);
        m_button->setToolTip(QCoreApplication::translate("KeptWorkOffer", "文件已损坏，已原样保留：%1").arg(offer.path));
    }
    // Each entry is a menu of its own, which clear() leaves; it may be the one whose action
    // is being triggered now.
    for (QAction *action : m_menu->actions()) {
        if (QMenu *entry = action->menu())
            entry->deleteLater();
    }
    m_menu->clear();
    for (const document::KeptOffer &each : m_kept->offers())
        addEntry(each);
    m_button->setVisible(shown);
}

// One text on offer: when it was kept and its lines, or that it cannot be read; restore
// (when it can be) and discard.
void KeptWorkOffer::addEntry(const document::KeptOffer &offer)
{
    const bool restorable = offer.kind == document::KeptOffer::Kind::Restorable;
    const int lines = static_cast<int>(offer.lineCount);
    const QString title = restorable
        ? QCoreApplication::translate("KeptWorkOffer", "%1 保留的内容（%n 行）", nullptr, lines).arg(keptAt(offer)) + fileOf(offer)
        : QCoreApplication::translate("KeptWorkOffer", "%1 保留的内容（无法读取）").arg(keptAt(offer));
    QMenu *entry = m_menu->addMenu(title);
    entry->menuAction()->setToolTip(placesOf(offer));
    entry->setObjectName(offer.path);
    const QString path = offer.path;
    if (restorable) {
        QAction *restore = entry->addAction(QCoreApplication::translate("KeptWorkOffer", "恢复"), this,
                                            [this, path] { this->restore(path); });
        restore->setObjectName(QStringLiteral("restore"));
    }
    QAction *discard = entry->addAction(QCoreApplication::translate("KeptWorkOffer", "丢弃"), m_kept,
                                        [kept = m_kept, path] { kept->discard(path); });
    discard->setObjectName(QStringLiteral("discard"));
}

void KeptWorkOffer::restore(const QString &path)
{
    if (m_mayRestore())
        m_kept->restore(path);
}

} // namespace item_editor
