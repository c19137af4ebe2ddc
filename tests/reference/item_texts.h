#pragma once
// Seeded item texts for comparing the item reader with the server's: whole items as the
// editor's buttons write them (CR LF breaks, any characters in names, lore, codes and
// skill lines), then the slips a person makes by hand on them. The same seed gives the
// same texts on every machine.

#include "model/random_texts.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace reference {

class ItemTexts
{
public:
    explicit ItemTexts(std::uint64_t seed) : m_random(seed), m_texts(m_random) {}

    // One to three items, and most of the time one to three slips on them.
    QString next();

    // One item as the buttons write it.
    QString item();

private:
    QString code();
    QString word();
    QString anyText();
    QString skillLine();
    void slip(QStringList &lines);
    void deepAliases(QStringList &lines);
    void comment(QStringList &lines, qsizetype at);
    void longTail(QStringList &lines, qsizetype at);

    model::Random m_random;
    model::TextMaker m_texts;
    int m_anchors = 0; // numbers the anchors a text defines
};

} // namespace reference
