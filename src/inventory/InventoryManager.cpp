/*
 * Keeps the player's item counts, coins and cached weight, and changes them for trade,
 * consumption, recipes and loading. In play, units come in through `AddItemToInventory` and leave
 * through `SubstractItemFromInventory`, which mark the weight for a recount and raise the change
 * event; coins pass through `StoreCurrency`. What is worn is kept by a `CharacterEquipment` on the
 * wearer, to which requests are passed before the result is announced. Listeners run in the middle
 * of these calls and may change the state again, so counts and coins are read afresh after them.
 */
#include "inventory/InventoryManager.h"

#include "inventory/equipment/CharacterEquipment.h"
#include "inventory/trade/Merchant.h"
#include "scripting/core/Hooks.h"
#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Inventory {

namespace {

/// Ahead of equipment, containers and merchants.
constexpr int SavePriority = 25;

// A missing list counts as not running, so an item or recipe without actions isn't held back by
// this test.
bool IsExecuting(Ref<Actions> list) {
    return list && list->actionsList && list->actionsList->isExecuting;
}

}  // namespace

PerRun<Ref<DatabaseInventory>> InventoryManager::INVENTORY;

void InventoryManager::InventorySaveData::Describe(Type<InventorySaveData>& type) {
    type.Field("playerItemsUUIDS", &InventorySaveData::playerItemsUUIDS)
        .Field("playerItemsStack", &InventorySaveData::playerItemsStack)
        .Field("playerCurrencyAmount", &InventorySaveData::playerCurrencyAmount);
}

void InventoryManager::Describe(Type<InventoryManager>& type) {
    type.Field("eventChangePlayerInventory", &InventoryManager::eventChangePlayerInventory)
        .Field("eventChangePlayerCurrency", &InventoryManager::eventChangePlayerCurrency)
        .Field("eventOnEquip", &InventoryManager::eventOnEquip)
        .Field("eventOnUnequip", &InventoryManager::eventOnUnequip)
        .Field("eventInventoryUI", &InventoryManager::eventInventoryUI)
        .Field("eventContainerUI", &InventoryManager::eventContainerUI)
        .Field("eventMerchantUI", &InventoryManager::eventMerchantUI);
    type.Operation("AddItemToInventory", &InventoryManager::AddItemToInventory)
        .Operation("SubstractItemFromInventory", &InventoryManager::SubstractItemFromInventory)
        .Operation("GetInventoryAmountOfItem", &InventoryManager::GetInventoryAmountOfItem)
        .Operation("ConsumeItem", &InventoryManager::ConsumeItem)
        .Operation("BuyItem", &InventoryManager::BuyItem)
        .Operation("SellItem", &InventoryManager::SellItem)
        .Operation("AddCurrency", &InventoryManager::AddCurrency)
        .Operation("SubstractCurrency", &InventoryManager::SubstractCurrency)
        .Operation("GetCurrency", &InventoryManager::GetCurrency)
        .Operation("SetCurrency", &InventoryManager::SetCurrency)
        .Operation("GetCurrentWeight", &InventoryManager::GetCurrentWeight)
        .Operation("UseRecipe", &InventoryManager::UseRecipe)
        .Operation("HasEquiped", &InventoryManager::HasEquiped)
        .Operation("Equip", &InventoryManager::Equip)
        .Operation("Unequip", &InventoryManager::Unequip)
        .Operation("UnequipTypes", &InventoryManager::UnequipTypes);
}

// The catalogue is filled before the manager joins the saves, because `OnLoad` leaves out items
// that it can't find there. Where two items share an id, or two recipes a key, the first one
// stays.
void InventoryManager::OnCreate() {
    if (!*INVENTORY) *INVENTORY = DatabaseInventory::Load();
    const auto& catalogue = (*INVENTORY)->inventoryCatalogue;
    for (const Ref<Item> item : catalogue.items) itemsCatalogue.emplace(item->uuid, item);
    for (const Ref<Recipe> recipe : catalogue.recipes)
        recipes.TryAdd({recipe->itemToCombineA.Id(), recipe->itemToCombineB.Id()}, recipe);
    SaveLoadManager::Join(this, SavePriority);
    SaveLoadManager::Instance()->eventOnChangeProfile.Add(this, &InventoryManager::OnChangeProfile);
}

void InventoryManager::OnChangeProfile(int, int) {
    SaveLoadManager::Instance()->eventOnChangeProfile.Remove(this, &InventoryManager::OnChangeProfile);
    Destroy(Owner());
}

Ref<Item> InventoryManager::FindItem(int uuid) const {
    const auto found = itemsCatalogue.find(uuid);
    return found == itemsCatalogue.end() ? nullptr : found->second;
}

Ref<Item> InventoryManager::ExpectItem(int uuid) const {
    const Ref<Item> item = FindItem(uuid);
    if (!item) Log::Error("Could not find item UUID in item catalogue");
    return item;
}

// Answers 0 for an unknown id as well, and logs nothing, unlike `GetInventoryAmountOfItem`.
int InventoryManager::Held(int uuid) const {
    const int* count = playerInventory.items.Find(uuid);
    return count ? *count : 0;
}

std::vector<Ref<Item>> InventoryManager::HeldItems(int itemTypes) const {
    std::vector<Ref<Item>> held;
    for (const auto& [uuid, count] : playerInventory.items) {
        // The item is used without a null check, which relies on each held id being in the
        // catalogue. The count test hides a worn item whose last unit has just gone.
        if (const Ref<Item> item = FindItem(uuid); count > 0 && item->IsOfAny(itemTypes))
            held.push_back(item);
    }
    return held;
}

// The weight is marked first, so that a listener that asks for it gets a fresh sum.
void InventoryManager::HoldingsChanged() {
    playerInventory.weightDirty = true;
    eventChangePlayerInventory.Raise();
}

// With a `maxStack` of 10, 8 units held and 5 wanted, the stack leaves room for 2. A negative
// amount, or a stack that is already over its size, gives 0.
int InventoryManager::RoomFor(int uuid, int amount) {
    const Ref<Item> item = FindItem(uuid);
    if (!item) return 0;
    // The first unit fits whatever the stack's size.
    const int stackable = Clamp(std::max(item->maxStack, 1) - Held(uuid), 0, std::max(amount, 0));
    if (!Settings().limitInventoryWeight) return stackable;
    const float limit = WeightLimit();
    const float carried = GetCurrentWeight();
    int bearable = 0;
    // Tries one more unit at a time. With a limit of 20, 14 carried and a unit weight of 2.5, the
    // second unit reaches 19 and the third would reach 21.5, so 2 fit. Counting instead of
    // dividing also copes with a weight of 0, though even a weightless item is refused once the
    // load exceeds the limit.
    while (bearable < stackable && carried + item->weight * static_cast<float>(bearable + 1) <= limit)
        ++bearable;
    return bearable;
}

// May add fewer units than asked. For a known item the change event is raised even if none fitted.
int InventoryManager::AddItemToInventory(int uuid, int amount) {
    if (!ExpectItem(uuid)) return 0;
    const int added = RoomFor(uuid, amount);
    // The test keeps `items[uuid]` from creating an entry with a count of 0.
    if (added > 0) playerInventory.items[uuid] += added;
    HoldingsChanged();
    return added;
}

int InventoryManager::SubstractItemFromInventory(int uuid, int amount) {
    const int held = GetInventoryAmountOfItem(uuid);
    if (held == 0) return 0;
    // A negative amount removes nothing, and one above the count removes all that is held.
    const int removed = Clamp(amount, 0, held);
    const int left = playerInventory.items[uuid] -= removed;
    // Marked here already, since the listeners of the unequip below may ask for the weight before
    // `HoldingsChanged` runs.
    playerInventory.weightDirty = true;
    // The item is forgotten only once the player has taken it off, so that the unequip's lists and listeners
    // still find it, with what is left of it.
    const Ref<SceneObject> player = HookPlayer::Marked();
    // An item can't be worn in more slots than there are units. Worn in 2 slots with 2 held,
    // losing 1 leaves 2 above 1, so it is taken off.
    if (HasEquiped(player, uuid) > left) Unequip(player, uuid);
    // Those lists and listeners may have changed the count again.
    if (const int* count = playerInventory.items.Find(uuid); count && *count <= 0)
        playerInventory.items.Remove(uuid);
    HoldingsChanged();
    return removed;
}

int InventoryManager::GetInventoryAmountOfItem(int uuid) const {
    return ExpectItem(uuid) ? Held(uuid) : 0;
}

bool InventoryManager::ConsumeItem(int uuid, Ref<SceneObject> target) {
    const Ref<Item> item = FindItem(uuid);
    if (!item || !item->onClick || IsExecuting(item->actionsOnClick) || Held(uuid) == 0) return false;
    // The unit goes before the actions start, so they already see the lower count.
    if (item->consumeItem) SubstractItemFromInventory(uuid);
    if (!target) target = HookPlayer::Marked();
    RunCopyOf(item->actionsOnClick, target, target ? target : Owner());
    return true;
}

// `item` must not be none, as it is read before anything else is tested.
void InventoryManager::DropItem(Ref<Item> item, Vec3 position) {
    if (!item->worldTemplate || Held(item->uuid) == 0) return;
    CopyOf(item->worldTemplate, position, Quat());
    SubstractItemFromInventory(item->uuid);
}

bool InventoryManager::BuyItem(int uuid, int amount, Ref<Merchant> merchant) {
    const Ref<Item> item = ExpectItem(uuid);
    if (!item) return false;
    const auto cost = [&](int units) {
        return merchant ? merchant->Asks(*item, units) : int64_t{units} * item->price;
    };
    // The coins must cover the full amount, even if fewer units will fit. At a price of 10, asking
    // for 5 with 45 coins fails; with 100 coins and room for 3, the purchase goes through and
    // costs 30.
    if (GetCurrency() < cost(amount)) return false;
    const int added = AddItemToInventory(uuid, amount);
    if (added == 0) return false;
    // The coins are read again because listeners to the new items may have spent some; the floor
    // of 0 covers the case where too few remain.
    StoreCurrency(std::max<int64_t>(GetCurrency() - cost(added), 0));
    return true;
}

// Sells all of the amount or nothing, unlike a purchase. An amount of 0 succeeds and brings no
// gain at full price.
bool InventoryManager::SellItem(int uuid, int amount, Ref<Merchant> merchant) {
    const Ref<Item> item = ExpectItem(uuid);
    if (!item || amount < 0 || Held(uuid) < amount) return false;
    const int64_t gain = merchant ? merchant->Pays(*item, amount) : int64_t{amount} * item->price;
    SubstractItemFromInventory(uuid, amount);
    // Read after the units have gone, so that coins changed by a listener in between are not
    // overwritten.
    StoreCurrency(GetCurrency() + gain);
    return true;
}

// Callers add up in 64 bits and the result is cut to the range of `int` here: 2,147,483,600 coins
// plus 100 stay at 2,147,483,647 instead of overflowing. The event is raised even if the amount is
// the same.
void InventoryManager::StoreCurrency(int64_t coins) {
    playerInventory.currencyAmount = static_cast<int>(Clamp<int64_t>(coins, INT32_MIN, INT32_MAX));
    eventChangePlayerCurrency.Raise();
}

// A negative amount is taken off without a floor at 0.
void InventoryManager::AddCurrency(int amount) {
    StoreCurrency(int64_t{GetCurrency()} + amount);
}

void InventoryManager::SubstractCurrency(int amount) {
    StoreCurrency(std::max<int64_t>(int64_t{GetCurrency()} - amount, 0));
}

void InventoryManager::SetCurrency(int value) {
    StoreCurrency(std::max(value, 0));
}

float InventoryManager::GetCurrentWeight() {
    // Reads and clears the mark in one step, so the sum is made once after a change and then
    // served from the cache. Code that alters the counts must set the mark, or the old weight
    // stays.
    if (std::exchange(playerInventory.weightDirty, false)) {
        playerInventory.weightCached = 0;
        for (const auto& [uuid, count] : playerInventory.items)
            playerInventory.weightCached += FindItem(uuid)->weight * static_cast<float>(count);
    }
    return playerInventory.weightCached;
}

float InventoryManager::WeightLimit() {
    return Settings().maxInventoryWeight.GetValue(HookPlayer::Marked());
}

bool InventoryManager::UseRecipe(int uuid1, int uuid2) {
    const Ref<Recipe>* found = recipes.Find(Recipe::Key{uuid1, uuid2});
    const Ref<Recipe> recipe = found ? *found : nullptr;
    if (!recipe || IsExecuting(recipe->actionsList)) return false;
    // The amounts belong to the recipe's own two items, so the ids are taken from it and not from
    // the order of the arguments.
    const int a = recipe->itemToCombineA.Id();
    const int b = recipe->itemToCombineB.Id();
    if (Held(a) < recipe->amountA) return false;
    // When an item is combined with itself, both amounts come out of one count. With 4 held, an
    // `amountA` of 2 and an `amountB` of 3, only 2 are left for the second part and the recipe is
    // refused.
    const int64_t left = int64_t{Held(b)} - (a == b ? recipe->amountA : 0);
    if (left < recipe->amountB) return false;
    // Both amounts have been checked by now, so a refused recipe costs nothing. The ingredients
    // leave before the actions run.
    if (recipe->removeItemsOnCraft) {
        SubstractItemFromInventory(a, recipe->amountA);
        SubstractItemFromInventory(b, recipe->amountB);
    }
    RunCopyOf(recipe->actionsList, HookPlayer::Marked(), nullptr);
    return true;
}

// The queries come through here too, so merely asking what a bare object wears gives it a
// component.
Ref<CharacterEquipment> InventoryManager::RequireEquipment(Ref<SceneObject> target) {
    if (!target) return {};
    if (const auto present = target->Get<CharacterEquipment>()) return present;
    const TypeInfo& type =
        target == HookPlayer::Marked() ? TypeOf<PlayerEquipment>() : TypeOf<CharacterEquipment>();
    Log::Write(
        Log::Level::Warning,
        fmt::format("Adding <b>{}</b> component because none was found. Consider adding one in the Editor",
                    type.name),
        target.Get());
    return target->Add(type).As<CharacterEquipment>();
}

// The wearer's equipment, the item's own flag and types, and the item's rule for this target must
// all agree. Whether the player holds a unit isn't tested here.
bool InventoryManager::CanEquipItem(Ref<SceneObject> target, int uuid, int itemType) {
    if (!target || !RequireEquipment(target)->CanEquip(uuid)) return false;
    const Ref<Item> item = FindItem(uuid);
    return item && item->equipable && ItemType::IsIn(item->itemTypes, itemType) &&
           item->MayBeEquippedBy(target);
}

int InventoryManager::HasEquiped(Ref<SceneObject> target, int uuid) {
    return target ? RequireEquipment(target)->HasEquip(uuid) : 0;
}

bool InventoryManager::HasEquipedTypes(Ref<SceneObject> target, int itemTypes) {
    return target && RequireEquipment(target)->HasEquipTypes(itemTypes);
}

Ref<Item> InventoryManager::GetEquip(Ref<SceneObject> target, int itemType) {
    return target ? FindItem(RequireEquipment(target)->GetEquip(itemType)) : nullptr;
}

bool InventoryManager::Equip(Ref<SceneObject> target, int uuid, int itemType) {
    if (!CanEquipItem(target, uuid, itemType)) return false;
    const Ref<CharacterEquipment> equipment = RequireEquipment(target);
    if (!equipment->CanEquip(uuid) || !equipment->EquipItem(uuid, itemType)) return false;
    Announce(eventOnEquip, target, uuid);
    return true;
}

bool InventoryManager::Unequip(Ref<SceneObject> target, int uuid) {
    if (!target || !RequireEquipment(target)->UnequipItem(uuid)) return false;
    Announce(eventOnUnequip, target, uuid);
    return true;
}

// Everything is taken off before the first announcement, so a listener doesn't find the later
// items still worn. True means that at least one item came off.
bool InventoryManager::UnequipTypes(Ref<SceneObject> target, int itemTypes) {
    if (!target) return false;
    const std::vector<int> removed = RequireEquipment(target)->UnequipTypes(itemTypes);
    for (const int uuid : removed) Announce(eventOnUnequip, target, uuid);
    return !removed.empty();
}

// The specific event comes before the general one. The general one is raised for any wearer, not
// just the player. Counts don't change here, so the weight isn't marked.
void InventoryManager::Announce(const Event<Ref<SceneObject>, int>& change, Ref<SceneObject> target,
                                int uuid) {
    change.Raise(target, uuid);
    eventChangePlayerInventory.Raise();
}

const TypeInfo& InventoryManager::GetSaveDataType() const {
    return TypeOf<InventorySaveData>();
}

AnyRecord InventoryManager::GetSaveData() {
    InventorySaveData saved;
    // With saving switched off the record is still made, but holds no items and 0 coins.
    if (Settings().saveInventory) {
        for (const auto& [uuid, count] : playerInventory.items) {
            // At 0 only while a worn item whose last unit has gone is being taken off: no longer held.
            if (count <= 0) continue;
            // The two lists are parallel: an id and its count share an index, on which `OnLoad`
            // relies.
            saved.playerItemsUUIDS.push_back(uuid);
            saved.playerItemsStack.push_back(count);
        }
        saved.playerCurrencyAmount = GetCurrency();
    }
    return AnyRecord::Of(std::move(saved));
}

void InventoryManager::OnLoad(const AnyRecord& record) {
    // Done before the record is looked at, so that a missing record, or saving switched off,
    // leaves an empty inventory rather than the previous one.
    ResetData();
    const auto saved = record.As<InventorySaveData>();
    if (!saved || !Settings().saveInventory) return;
    // Turns a negative saved amount into 0 and raises the currency event while the items are still
    // empty.
    SetCurrency(saved->playerCurrencyAmount);
    const std::vector<int>& ids = saved->playerItemsUUIDS;
    const std::vector<int>& counts = saved->playerItemsStack;
    if (ids.size() != counts.size())
        Log::Warning("The saved inventory has {} items but {} counts", ids.size(), counts.size());
    // With 3 ids and 2 counts, the third id is dropped.
    for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
        // The item is added as the last part of the test, so only a known id with a count above 0
        // gets that far. A repeated id fails there and the first count stands. Stack and weight
        // limits are not applied.
        if (!FindItem(ids[i]) || counts[i] <= 0 || !playerInventory.items.TryAdd(ids[i], counts[i]))
            Log::Warning("Left out {} of item {} from the saved inventory", counts[i], ids[i]);
    }
    // The reset had set this mark, but a currency listener that asked for the weight would have
    // cleared it and cached 0 before the items came in.
    playerInventory.weightDirty = true;
}

}  // namespace Tessarin::Inventory
