#pragma once

#include "meta/stores/BaseUnlockableData.h"

/// One officer of the idle office. The whole record is stored under its name.
struct OfficeIdleUnlockableData final : UnlockableData {
    OfficeIdleUnlockableData() = default;
    explicit OfficeIdleUnlockableData(int officerNumber);

    static void Describe(Type<OfficeIdleUnlockableData>& type);

    /// A record that is missing or damaged is logged, and replaced by a new officer.
    static OfficeIdleUnlockableData Load(int officerNumber);
    void Save() const;

    /// Both the desk and the rank.
    void Upgrade();
    void AddUpgradeCallback(const Callback<>& callback) { OnUpgraded.Add(callback); }
    void ClearOnUpdateCallback(const Callback<>& callback) { OnUpgraded.Remove(callback); }

    Event<> OnUpgraded;
    int deskLevel = 0;
    int rankLevel = 0;
    int addedAtLevel = 0;
    bool isFemale = false;
};

/// The officers whom the player has hired.
class OfficeIdleData final : public BaseUnlockableData<OfficeIdleUnlockableData> {
public:
    using OfficeIdleUnlockableData = ::OfficeIdleUnlockableData;

    int baseCost = 0;
    int costIncrease = 0;
    int baseSalary = 100;
    int rankBaseSalary = 50;
    int deskBaseSalary = 50;

    static void Describe(Type<OfficeIdleData>& type);
    /// With the stored officers.
    static Ref<OfficeIdleData> Instance();

    Entries& dataList() override { return officers; }
    int WeekSalary() override;
    int AvailableUnits() const { return static_cast<int>(officers.size()); }

    /// The number of purchases so far.
    static int Level();
    static void SetLevel(int level);
    static int ItemsQty();
    static void SetItemsQty(int quantity);
    /// Of the next purchase; the first is free.
    int Cost() const;

    void LoadData();
    void SaveData() const;

    Entry AddNew();
    /// The first of the officers with the lowest desk.
    void Upgrade();

private:
    Entries officers;
};
