#include "component.h"

#include <algorithm>

namespace velmaro::toolkit {

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_ != nullptr) {
        auto& siblings = owner_->components_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents() {
    // Each deletion removes the component from components_ itself.
    while (!components_.empty()) delete components_.back();
}

}  // namespace velmaro::toolkit
