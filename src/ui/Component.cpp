/*
 * Keeps both ends of the ownership link in step: construction registers with the owner,
 * destruction unregisters and orphans the children undeleted.
 */
#include "ui/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner, std::string name) : m_owner(owner), m_name(std::move(name)) {
    if (m_owner) m_owner->m_components.push_back(this);
}

TComponent::~TComponent() {
    if (m_owner) std::erase(m_owner->m_components, this);
    for (TComponent* child : m_components) child->m_owner = nullptr;
}
