/*
 * Finds a widget's host by climbing its parent chain.
 */
#include "UDocumentHost.h"

#include <QWidget>

IvkDocumentHost *FindDocumentHost(const QWidget *From)
{
    // A null From skips the loop.
    for (QWidget *W = const_cast<QWidget *>(From); W; W = W->parentWidget())
        if (auto *Host = dynamic_cast<IvkDocumentHost *>(W))
            return Host;
    return nullptr;
}
