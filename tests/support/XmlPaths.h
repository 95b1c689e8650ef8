#pragma once

// An element's place in its document as a path of names with their index
// among the siblings of that name ("/Nyomtatvány[1]/Cím[2]"), and the way
// back: a test names the element a control is bound to, and finds it again
// in a saved or freshly opened copy of the document.

#include "platform/xml/Dom.h"

#include <QString>

namespace vktest {

QString PathOf(vk::xml::Node Node);
// The element at Path (as PathOf gives it; a step without an index is the
// first of its name) in Document; null when missing.
vk::xml::Node NodeAt(const vk::xml::Document &Document, const QString &Path);
// The first element named Name below Element, depth first; null when none.
vk::xml::Node FindElement(const vk::xml::Node &Element, const QString &Name);

} // namespace vktest
