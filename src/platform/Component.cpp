/*
 * Components form an ownership tree beside a mutual web of free notifications. Destruction runs in
 * a fixed order: observers are told, owned components are deleted, then the component leaves its
 * owner. Both kinds of link are kept on both sides, so whichever of two linked components goes
 * first removes itself from the other.
 */
#include "Component.h"

#include <algorithm>

namespace vk {

Component::Component(Component *owner)
{
    if (owner)
        owner->insertComponent(this);
}

Component::~Component()
{
    destroying();
    // Owned components go with their owner.
    while (!m_components.empty()) {
        // The last child goes first. It is unlinked before the delete, so its destructor finds no
        // owner and does not call back into this list.
        Component *child = m_components.back();
        m_components.pop_back();
        child->m_owner = nullptr;
        delete child;
    }
    if (m_owner)
        m_owner->removeComponent(this);
}

void Component::destroying()
{
    m_destroying = true;
    if (m_notified)
        return;
    m_notified = true;
    // Tell every observer; each removes itself from our list as it answers.
    while (!m_freeNotifies.empty()) {
        Component *c = m_freeNotifies.back();
        m_freeNotifies.pop_back();
        // Clearing the reverse link first keeps the observer from later notifying a component that
        // is gone.
        c->removeNotifier(this);
        c->notification(this, Operation::Remove);
    }
}

void Component::insertComponent(Component *child)
{
    if (!child || child->m_owner == this)
        return;
    if (child->m_owner)
        child->m_owner->removeComponent(child);
    m_components.push_back(child);
    child->m_owner = this;
    notification(child, Operation::Insert);
}

void Component::removeComponent(Component *child)
{
    if (!child || child->m_owner != this)
        return;
    // The notification runs while the child is still listed and still has its owner.
    notification(child, Operation::Remove);
    std::erase(m_components, child);
    child->m_owner = nullptr;
}

void Component::freeNotification(Component *other)
{
    if (!other || other == this)
        return;
    addNotifier(other);
    other->addNotifier(this);
}

void Component::removeFreeNotification(Component *other)
{
    if (!other)
        return;
    removeNotifier(other);
    other->removeNotifier(this);
}

void Component::notification(Component *, Operation) {}

void Component::addNotifier(Component *c)
{
    if (std::find(m_freeNotifies.begin(), m_freeNotifies.end(), c) == m_freeNotifies.end())
        m_freeNotifies.push_back(c);
}

void Component::removeNotifier(Component *c)
{
    std::erase(m_freeNotifies, c);
}

} // namespace vk
