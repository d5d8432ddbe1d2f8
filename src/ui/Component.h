#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/Layer.h"

class TComponent;
using TObject = TComponent;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A named part of a form. The owner keeps a list of what it owns; the objects themselves live as
// members of the form, which reaches them as members, never by name.
class TComponent {
public:
    TComponent(TComponent* owner, std::string name);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return m_name; }
    TComponent* Owner() const { return m_owner; }
    const std::vector<TComponent*>& Components() const { return m_components; }

private:
    TComponent* m_owner;
    std::string m_name;
    std::vector<TComponent*> m_components;
};
