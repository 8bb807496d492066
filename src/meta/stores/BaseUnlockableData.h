/*
 * Keeps a versioned list of entries and tracks two of them: the one to unlock next and the highest
 * one already unlocked. CheckUnlock picks both, and UpdateCurrentGameUnlockPercent then turns the
 * distance between their levels into progress, so it has to come second. Day lookups and the
 * salary sum read the active list directly and need no earlier call. Derived stores can replace
 * the list or the rule for the next entry through the virtual methods.
 */
#pragma once

#include "meta/loop/LevelsManager.h"
#include "meta/loop/Versions.h"
#include "meta/stores/UnlockableData.h"

/// A store of things that unlock. It finds the next one, and publishes it and the progress towards it to
/// variables. Nothing of the store itself is saved.
template <std::derived_from<UnlockableData> T>
class BaseUnlockableData : public DataAsset {
public:
    using Entry = std::shared_ptr<T>;
    using Entries = std::vector<Entry>;
    using UnlockableDataList = VersionedList<Entry>;

    Tessarin::VariableProperty currentDataVersion;
    std::vector<UnlockableDataList> dataMultipleList;
    Tessarin::VariableProperty currentUnlockSprite;
    Tessarin::VariableProperty currentUnlockPercent;
    Tessarin::VariableProperty previousUnlockPercent;
    Tessarin::VariableProperty currentUnlockName;
    Tessarin::VariableProperty allUnlocked;
    /// On the week strip, for a day that brings one of its entries.
    Ref<Sprite> weeklySpriteIcon;

    static void Describe(Type<BaseUnlockableData>& type) {
        using B = BaseUnlockableData;
        type.Field("currentDataVersion", &B::currentDataVersion)
            .Field("dataMultipleList", &B::dataMultipleList);
        type.Field("currentUnlockSprite", &B::currentUnlockSprite)
            .Field("currentUnlockPercent", &B::currentUnlockPercent);
        type.Field("previousUnlockPercent", &B::previousUnlockPercent)
            .Field("currentUnlockName", &B::currentUnlockName);
        type.Field("allUnlocked", &B::allUnlocked)
            .Field("weeklySpriteIcon", &B::weeklySpriteIcon)
            .Property("WeekSalary", &B::WeekSalary);
        type.Operation("CheckUnlock", &B::CheckUnlock)
            .Operation("UpdateCurrentGameUnlockPercent", &B::UpdateCurrentGameUnlockPercent);
        type.Operation("GetUnlockableData", &B::GetUnlockableData)
            .Operation("GetIsLvlUnlockable", &B::GetIsLvlUnlockable);
    }

    static int Comparison(const T& x, const T& y) {
        // Gives -1, 0 or 1 without subtracting, so extreme levels cannot overflow. Levels 3 and 5
        // give 0 - 1 = -1.
        return (x.UnlockLevel() > y.UnlockLevel()) - (x.UnlockLevel() < y.UnlockLevel());
    }

    virtual Entries& dataList() { return ActiveVersion(dataMultipleList, currentDataVersion); }
    virtual Entries AllUnlockedList() {
        // This is a copy, so the erasing leaves the store's list whole. The entries are shared
        // pointers, and a change to one of them still reaches the store.
        Entries unlocked = dataList();
        std::erase_if(unlocked, [](const Entry& entry) { return !entry->Unlocked(); });
        return unlocked;
    }

    virtual int WeekSalary() {
        return SumOverUnlocked([](const T& entry) { return entry.payment; });
    }

    /// The entry that a day of the week brings, or null.
    virtual std::shared_ptr<UnlockableData> GetUnlockableData(int dayToTest) { return AtLevel(dayToTest); }
    // The day must equal an entry's unlock level exactly. An entry for level 2 does not answer for
    // day 3.
    virtual bool GetIsLvlUnlockable(int dayToTest) { return AtLevel(dayToTest) != nullptr; }

    virtual void CheckUnlock() {
        SetNextUnlock([](const T& entry) { return !entry.Unlocked(); });
    }

    /// Makes the lowest entry that matches the current one, and answers whether there is one.
    bool SetNextUnlock(const std::function<bool(const T&)>& match) {
        Entries& all = dataList();
        // The code below takes the first or last entry, which an empty list does not have.
        if (all.empty()) throw Error("{} has no entries", Path());
        // Sorts the active list in place, since dataList returns a reference. Entries of equal
        // level keep their order, so the same one is chosen each time.
        std::ranges::stable_sort(all, [](const Entry& x, const Entry& y) { return Comparison(*x, *y) < 0; });
        const auto next = std::ranges::find_if(all, [&](const Entry& entry) { return match(*entry); });
        Log::Info("{0} - CurrentLevel - {1}", next == all.end() ? -1 : next - all.begin(),
                  LevelsManager::CurrentLevel());
        if (next == all.end()) {
            // With no match left, both pointers go to the highest entry. The name and sprite
            // variables keep what they last held.
            _currentUnlockUnlockableData = _lastUnLockedUnlockableData = all.back();
            allUnlocked.Set(true);
            return false;
        }
        // Searched from the top, so this is the highest unlocked entry, even if a lower one is
        // still locked. For levels 2, 5 and 9 with 2 and 5 unlocked, CheckUnlock makes 9 the next
        // and 5 the last.
        const auto last = std::find_if(all.rbegin(), all.rend(), std::mem_fn(&T::Unlocked));
        // With nothing unlocked, the lowest entry stands in, so that progress has a level to start
        // from.
        _lastUnLockedUnlockableData = last == all.rend() ? all.front() : *last;
        _currentUnlockUnlockableData = *next;
        currentUnlockName.Set(Current().LocalizedName());
        currentUnlockSprite.Set(Current().sprite);
        return true;
    }

    virtual void UpdateCurrentGameUnlockPercent() {
        const auto progress = UnlockProgress::Between(LastUnlocked().UnlockLevel(), Current().UnlockLevel());
        previousUnlockPercent.Set(progress.previous);
        // Only the current share is limited to the range 0 to 1. The previous one is published as
        // it was computed.
        currentUnlockPercent.Set(Clamp01(progress.current));
        allUnlocked.Set(&Current() == &LastUnlocked());
    }

protected:
    // These raise an error before the first `CheckUnlock`.
    T& Current() const { return Checked(_currentUnlockUnlockableData); }
    T& LastUnlocked() const { return Checked(_lastUnLockedUnlockableData); }

    Entry AtLevel(int level) {
        const auto found = std::ranges::find(dataList(), level, &T::UnlockLevel);
        // The list is fetched twice, so an override of dataList must return the same container
        // both times for the iterators to be comparable. If several entries share the level, the
        // first in the list wins.
        return found == dataList().end() ? nullptr : *found;
    }

    /// Stops at the limits of int.
    template <class Share>
    int SumOverUnlocked(Share share) {
        // The sum is kept in double because int could overflow on the way: two shares of
        // 2,000,000,000 make 4,000,000,000, which is cut to 2,147,483,647 at the end.
        double sum = 0;
        for (const Entry& entry : dataList())
            sum += entry->Unlocked() ? static_cast<double>(share(*entry)) : 0;
        return TruncateToInt(sum);
    }

private:
    // Turns a missing call into an error that names the asset, instead of a null access.
    T& Checked(const Entry& entry) const {
        if (!entry) throw Error("CheckUnlock has not been called on {}", Path());
        return *entry;
    }

    // Both stay as SetNextUnlock left them. After an entry is unlocked, they move on only when it
    // runs again.
    Entry _currentUnlockUnlockableData;
    Entry _lastUnLockedUnlockableData;
};
