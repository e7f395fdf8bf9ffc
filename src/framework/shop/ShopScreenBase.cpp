/*
 * Switches a shop between its sections and passes their events on to the screen's own listeners.
 * Initialize picks the page, Show subscribes and selects it, and Hide unsubscribes and remembers
 * it for the next opening. SelectSection asks a section to select itself; the section's selected
 * event then updates the current section and raises OnSectionChanged.
 */
#include "framework/shop/ShopScreenBase.h"

#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/shop/sections/ShopSectionBase.h"

#include <algorithm>

namespace throng {

void ShopScreenBase::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("sections", _sections);
    fields("startSectionIndex", _startSectionIndex);
    fields("switchSectionRight", _switchSectionRight);
    fields("switchSectionLeft", _switchSectionLeft);
    fields("closeButton", _closeButton);
    fields("disabledLayouts", _disabledLayouts);
}

void ShopScreenBase::Create() {
    ScreenBase::Create();
    SwitchSectionsOff();
    // Waits for the end of the frame, so that the layouts can still place their children before
    // they are turned off.
    DelayManager::Instance()->ExecuteInEndOnFrame(Bind(this, &ShopScreenBase::DisableLayouts));
    // Made once and kept while the screen is hidden, unlike the subscriptions in Show.
    for (const Ref<ShopSectionBase>& section : _sections)
        section->OnSectionRefresh += Bind(this, &ShopScreenBase::SectionOnOnSectionRefresh);
}

void ShopScreenBase::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    // The -1 it starts with means never opened; after that the index left by Hide is kept.
    if (_openSectionIndex < 0)
        _openSectionIndex = _startSectionIndex;
    // The requested page is held within the list: with three sections, 7 becomes 2 and -4 becomes
    // 0. An empty list also gives 0, and SelectSection then returns early.
    if (const auto info = std::dynamic_pointer_cast<IShopScreenShowInfo>(data))
        _openSectionIndex = std::max(std::min(info->OpenSectionIndex(), LastSectionIndex()), 0);
}

void ShopScreenBase::Show() {
    using Self = ShopScreenBase;
    ScreenBase::Show();
    SwitchSectionsOff();
    for (const Ref<ShopSectionBase>& section : _sections) {
        section->OnPlayEvent.AddUnique(Bind(this, &Self::CloseShop));
        section->OnSectionSelectedEvent.AddUnique(Bind(this, &Self::ShopSectionOnOnSectionSelectedEvent));
        section->OnItemFinishUnlock.AddUnique(Bind(this, &Self::SectionOnOnItemFinishUnlock));
        section->OnSectionButtonSelected.AddUnique(Bind(this, &Self::SectionOnOnSectionButtonSelected));
        section->OnSectionButtonUseSkin.AddUnique(Bind(this, &Self::SectionOnOnSectionButtonUseSkin));
    }
    // Comes after the subscriptions, so that a selected event raised during this call is heard.
    SelectSection(StartSectionIndex());

    _closeButton->OnClick.AddUnique(Bind(this, &Self::CloseShop));
    if (_switchSectionRight)
        _switchSectionRight->OnClick.AddUnique(Bind(this, &Self::SwitchSectionRight));
    if (_switchSectionLeft)
        _switchSectionLeft->OnClick.AddUnique(Bind(this, &Self::SwitchSectionLeft));
}

void ShopScreenBase::Hide() {
    ScreenBase::Hide();
    _openSectionIndex = _currentSectionIndex;
    for (const Ref<ShopSectionBase>& section : _sections) {
        section->OnPlayEvent.RemoveOwner(*this);
        section->OnSectionSelectedEvent.RemoveOwner(*this);
        section->OnItemFinishUnlock.RemoveOwner(*this);
        section->OnSectionButtonSelected.RemoveOwner(*this);
        section->OnSectionButtonUseSkin.RemoveOwner(*this);
    }
    for (const Ref<Button>& button : {_closeButton, _switchSectionRight, _switchSectionLeft}) {
        if (button)
            button->OnClick.RemoveOwner(*this);
    }
}

void ShopScreenBase::SelectSection(int index) {
    if (_sections.empty())
        return;
    // With three sections, going right from 2 asks for 3 and lands on 0, and going left from 0
    // asks for -1 and lands on 2.
    if (index > LastSectionIndex())
        index = 0;
    else if (index < 0)
        index = LastSectionIndex();
    _currentSectionIndex = index;
    _sections[index]->SelectSection();
}

bool ShopScreenBase::CanNotify() const {
    return std::ranges::any_of(_sections, [](const Ref<ShopSectionBase>& section) { return section->CanNotify(); });
}

void ShopScreenBase::ShopSectionOnOnSectionSelectedEvent(ShopSectionBase& section) {
    SwitchSectionsOff();
    _currentSection = section;
    // Looked up again because a section may be selected without passing through SelectSection, and
    // the arrows step from this index.
    _currentSectionIndex = static_cast<int>(std::ranges::find(_sections, _currentSection) - _sections.begin());
    OnSectionChanged.Raise(section);
}

void ShopScreenBase::SwitchSectionsOff() {
    for (const Ref<ShopSectionBase>& section : _sections)
        section->SwitchSectionActivity(false);
}

void ShopScreenBase::DisableLayouts() {
    for (const Ref<LayoutGroup>& layout : _disabledLayouts)
        layout->SetEnabled(false);
}

void ShopScreenBase::SectionOnOnSectionRefresh() {
    // Several sections may refresh in one frame; the first raises the event and the rest are
    // dropped until the gate opens again.
    if (_refreshGate.TryPass())
        OnSectionRefresh.Raise();
}

}  // namespace throng
