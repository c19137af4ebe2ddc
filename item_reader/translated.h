#pragma once
// The reader's messages for people, translated under one context: ItemReader::tr("…").

#include <QCoreApplication>

namespace item_reader {

class ItemReader
{
    Q_DECLARE_TR_FUNCTIONS(ItemReader)
};

} // namespace item_reader
