#include "ui/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner, std::string name) : m_owner(owner), m_name(std::move(name)) {
    if (m_owner) m_owner->m_components.push_back(this);
}

TComponent::~TComponent() {
    if (m_owner) std::erase(m_owner->m_components, this);
    for (TComponent* child : m_components) child->m_owner = nullptr;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    for (TComponent* component : m_components) {
        if (SameComponentName(component->Name(), name)) return component;
    }
    return nullptr;
}

static char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameComponentName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}
