#include "actions/LeafTest.h"
#include "inventory/equipment/CharacterEquipment.h"
#include "inventory/trade/LootTable.h"
#include "inventory/trade/MerchantManager.h"
#include "inventory/widgets/ItemUI.h"
#include "inventory/windows/ContainerUIManager.h"
#include "platform/content/Records.h"
#include "platform/core/Time.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/storage/Preferences.h"
#include "playtest/Folders.h"
#include "scripting/saves/SaveLoadManager.h"

using namespace Tessarin;
using namespace Tessarin::Inventory;

namespace {

enum : int { Jacket = 1, Water, Fire, Steam, Medal, Desk };

class Items : public LeafTest {
protected:
    Items() { options.contentFolders.push_back(TestContentFolder() / "../inventory/content"); }

    void Enter() {
        StartIn("Inventory");
        Frames(2);
    }
    void Run(std::string_view script) {
        Get<Actions>(script)->Execute();
        Wait(0.4);
    }
    void EnterSupplied() {
        Enter();
        Run("Supply");
    }

    static InventoryManager& Bag() { return *InventoryManager::Instance(); }
    static int Held(int uuid) { return Bag().GetInventoryAmountOfItem(uuid); }
    static Ref<Merchant> Store() { return Content::Load<Merchant>("merchants/Store"); }
    static int Stock(int uuid) {
        return MerchantManager::Instance()->GetMerchantAmount(Store(), Bag().FindItem(uuid));
    }
    static std::string Stored(const std::string& name) {
        return SaveStore().GetString("gamedata:00:" + name, "");
    }
    static int Crates() {
        return static_cast<int>(std::ranges::count_if(
            FindAll<MeshRenderer>(), [](auto one) { return one->Owner()->name == "Crate"; }));
    }

    static Vec2 At(std::string_view path) { return *Driver::OnScreen(Find(path)); }
    /// Where the item's tile or row is, within a list.
    static Vec2 At(std::string_view list, int uuid) {
        for (const auto view : Find(list)->GetAllInChildren<ItemView>()) {
            if (view->item->uuid == uuid) return *Driver::OnScreen(view->Owner());
        }
        throw Error("{} does not show item {}", list, uuid);
    }

    void Drag(Vec2 from, Vec2 to) {
        game->Down(from);
        for (const float part : {0.5f, 1.0f}) game->Move(glm::mix(from, to, part));
        game->Up();
        Frames(2);
    }
};

TEST_F(Items, AddingStopsAtTheStackAndTheWeightLimit) {
    Enter();
    EXPECT_EQ(Bag().AddItemToInventory(Water, 4), 4);
    EXPECT_EQ(Bag().AddItemToInventory(Water, -1), 0);
    EXPECT_EQ(Bag().AddItemToInventory(Jacket, 50), 9);
    EXPECT_EQ(Bag().AddItemToInventory(Water, 1), 0);
    EXPECT_EQ(Bag().SubstractItemFromInventory(Jacket, 50), 9);
    EXPECT_EQ(Bag().AddItemToInventory(Water, 9), 1);
    EXPECT_EQ(Bag().AddItemToInventory(77, 1), 0);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Could not find item UUID")));
}

TEST_F(Items, TradeAndRecipesCannotBeCheated) {
    EnterSupplied();
    EXPECT_FALSE(Bag().SellItem(Water, -3));
    EXPECT_FALSE(Bag().BuyItem(Medal, 2));
    EXPECT_TRUE(MerchantManager::Instance()->BuyFromMerchant(Store(), Bag().FindItem(Water), 3));
    EXPECT_EQ(std::tuple(Held(Water), Stock(Water), Bag().GetCurrency()), std::tuple(5, 9, 90));

    Bag().AddItemToInventory(Medal, 2);
    EXPECT_TRUE(Bag().SellItem(Medal, 2));
    EXPECT_EQ(Bag().GetCurrency(), INT32_MAX);

    Bag().AddItemToInventory(Fire, 2);
    EXPECT_FALSE(Bag().UseRecipe(Fire, Fire));
    Bag().AddItemToInventory(Fire, 1);
    EXPECT_TRUE(Bag().UseRecipe(Fire, Fire));
    EXPECT_EQ(Held(Fire), 0);
}

TEST_F(Items, AGarmentFollowsTheWalkingFigureAndGoesWithItsItem) {
    EnterSupplied();
    const auto player = Find("Player");
    EXPECT_FALSE(Bag().Equip(player, Jacket, 1));
    ASSERT_TRUE(Bag().Equip(player, Jacket, 0));
    EXPECT_FALSE(Bag().Equip(player, Jacket, 0));
    game->Key(KeyCode::D, true);
    Wait(1);
    const auto cloth = Get<SkinnedMeshRenderer>("Skinwear-Jacket/Jacket");
    EXPECT_GT(player->Position().x, 1);
    EXPECT_THAT(cloth->bones, testing::Contains(Find("Hips/Spine/Chest")));
    EXPECT_NEAR(cloth->WorldBounds().center.x, player->Position().x, 0.3f);

    Bag().SubstractItemFromInventory(Jacket);
    Frames();
    EXPECT_FALSE(cloth);
    EXPECT_EQ(Bag().HasEquiped(player, Jacket), 0);
}

TEST_F(Items, AnEquipListWaitsForTheListsOfWhatItDisplaces) {
    Write("resources/Tessarin/Databases/DatabaseInventory", R"(
DatabaseInventory:
  inventoryCatalogue:
    items:
      - {uuid: 1, itemTypes: 7, equipable: true, fillAllTypes: true, actionsOnUnequip: [ActionWait: 0.2]}
      - {uuid: 2, itemTypes: 1, equipable: true, actionsOnEquip: [ActionDebugName]}
      - {uuid: 3, itemTypes: 1, equipable: true, conditionsEquip: [ConditionCurrency: {currencyAmount: 1}]})");
    options.contentFolders.pop_back();
    Load("CharacterEquipment");
    const auto wearer = Find("Script");
    Bag().Equip(wearer, 1, 2);
    EXPECT_FALSE(Bag().Equip(wearer, 3, 0));
    EXPECT_EQ(Bag().HasEquiped(wearer, 1), 3);
    Bag().Equip(wearer, 2, 0);
    EXPECT_EQ(Bag().HasEquiped(wearer, 1), 0);
    EXPECT_EQ(Said(), "");
    Wait(0.5);
    EXPECT_EQ(Said(), "Script");
}

TEST_F(Items, TilesAreDraggedToSlotsToEachOtherAndIntoTheWorld) {
    EnterSupplied();
    Run("OpenBag");
    EXPECT_EQ(Time::Scale(), 0);
    Drag(At("Tiles", Jacket), At("Worn 1"));
    EXPECT_EQ(Bag().HasEquiped(Find("Player"), Jacket), 1);
    game->Tap("Worn 1");
    EXPECT_EQ(Bag().HasEquiped(Find("Player"), Jacket), 0);

    Drag(At("Tiles", Water), At("Hotbar 1"));
    Drag(At("Tiles", Fire), At("Tiles", Water));
    EXPECT_EQ(std::tuple(Held(Water), Held(Fire), Held(Steam)), std::tuple(2, 0, 1));

    Drag(At("Tiles", Water), {0.9f, 0.9f});
    EXPECT_EQ(Held(Water), 1);
    EXPECT_NEAR(glm::distance(Find("Crate")->Position(), Find("Player")->Position()), 2, 0.01f);

    game->Key(KeyCode::Alpha1, true);
    EXPECT_EQ(Said(), "Player");
    EXPECT_EQ(Ask("get 'Hotbar 1' HotbarUI.item"), "null");
    game->Tap("Close");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Items, TheContainerWindowMovesWhatFitsAndTurnsToAnotherContainer) {
    EnterSupplied();
    Run("OpenLocker");
    const auto locker = Get<Container>("Locker");
    game->Tap(At("Carried", Jacket));
    EXPECT_EQ(std::pair(Held(Jacket), locker->GetAmount(Jacket)), std::pair(0, 1));
    game->Tap("TakeAll");
    EXPECT_EQ(std::tuple(Held(Jacket), Held(Water), Held(Fire)), std::tuple(1, 5, 3));
    EXPECT_EQ(ToJson(locker->data), R"({"items":{"keys":[2],"values":[{"uuid":2,"amount":6}]}})");

    const auto other = SceneObject::Make("Other")->Add<Container>();
    Frames(2);
    other->AddItem(Water, 42);
    ContainerUIManager::OpenContainer(other);
    EXPECT_EQ(Find("Stored")->GetInChildren<IContainerUIItem>()->textAmount->text, "42");
    EXPECT_EQ(locker->eventAdd.ListenerCount(), 0);

    Destroy(Find("ContainerUI"));
    Frames();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Items, TheMerchantWindowTradesOneUnitATap) {
    EnterSupplied();
    Run("OpenStore");
    for (const int ware : {Water, Water, Jacket}) game->Tap(At("Wares", ware));
    EXPECT_EQ(std::tuple(Held(Water), Held(Jacket), Stock(Water), Bag().GetCurrency()),
              std::tuple(5, 1, 9, 90));
    game->Tap(At("Carried", Water));
    EXPECT_EQ(std::tuple(Held(Water), Stock(Water), Bag().GetCurrency()), std::tuple(4, 9, 98));
}

TEST_F(Items, EverythingIsBackAfterARestart) {
    EnterSupplied();
    Bag().AddItemToInventory(Medal);
    Bag().Equip(Find("Player"), Jacket, 0);
    Bag().Equip(Find("Player"), Medal, 31);
    Bag().Equip(Find("Holder"), Desk, 1);
    Get<Container>("Locker")->RemoveItem(Fire, 9);
    MerchantManager::Instance()->BuyFromMerchant(Store(), Bag().FindItem(Water), 1);
    SaveLoadManager::Instance()->Save(0);
    EXPECT_EQ(Stored("inventory"),
              R"({"playerItemsUUIDS":[1,2,3,5],"playerItemsStack":[1,5,1,1],"playerCurrencyAmount":90})");
    EXPECT_EQ(Stored("merchant"),
              R"({"warehouses":[{"merchantID":"store","itemID":"2","remainingAmount":9}]})");
    EXPECT_EQ(Stored("container:locker"), R"({"items":{"keys":[2],"values":[{"uuid":2,"amount":7}]}})");
    EXPECT_THAT(Stored("equip:player"), testing::EndsWith(R"({"isEquipped":true,"itemID":5}]})"));

    Enter();
    for (int load = 0; load < 2; ++load) {
        SaveLoadManager::Instance()->Load(0);
        // Before the equipment is back on.
        SaveLoadManager::Instance()->Save(0);
        Frames(3);
        EXPECT_EQ(std::tuple(Held(Water), Stock(Water), Bag().GetCurrency()), std::tuple(5, 9, 90));
        EXPECT_EQ(Bag().GetEquip(Find("Player"), 31), Bag().FindItem(Medal));
        EXPECT_TRUE(Find("Skinwear-Jacket"));
        EXPECT_EQ(Crates(), 1);
        EXPECT_EQ(Get<Container>("Locker")->GetAmount(Fire), 0);
    }
}

TEST_F(Items, ADamagedRecordLoadsWhatIsSound) {
    Enter();
    Bag().OnLoad(AnyRecord::Of(InventoryManager::InventorySaveData{{Fire, 77, Water, Jacket}, {2, 1, 3}, 5}));
    EXPECT_THAT(Bag().playerInventory.items.Keys(), ElementsAre(Fire, Water));
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("4 items but 3 counts"), HasSubstr("item 77")));
}

TEST_F(Items, LootFallsByItsWeights) {
    Write("loot/Table",
          "LootTable: {noDropWeight: 50, loot: [{item: items/Water, weight: 30}, {item: items/Fire, weight: "
          "20}]}");
    Start();
    std::map<int, int> heard;
    LootTable::AddListener(Callback<LootTable::LootResult>::Unowned(
        [&](const LootTable::LootResult& drop) { ++heard[drop.item->uuid]; }));
    for (int roll = 0; roll < 5000; ++roll) Content::Load<LootTable>("loot/Table")->Get();
    EXPECT_NEAR(heard[Water], 1500, 150);
    EXPECT_NEAR(heard[Fire], 1000, 150);
}

TEST_F(Items, LeavesActAndIgnitersHear) {
    stage = R"(
- {name: Player, components: [HookPlayer, PlayerEquipment]}
- {name: Chest, id: chest, components: [Container]}
- {name: A, components: [Trigger: {on: IgniterEquipType, do: [ActionDebugName]}]}
- {name: B, components: [Trigger: {on: {IgniterUnequipItem: {item: items/Jacket}}, do: [ActionDebugName]}]})";
    Perform(R"(ActionInventoryDropItem: {itemHolder: items/Water},
      ActionInventoryItem: {itemHolder: items/Medal, amount: 3}, ActionEquip: {item: items/Medal, type: 31},
      ActionContainerDump: {container: $chest})");
    EXPECT_EQ(Crates(), 0);
    EXPECT_EQ(Said(), "Player");
    EXPECT_EQ(Get<Container>("Chest")->GetAmount(Medal), 3);
    EXPECT_EQ(Bag().HasEquiped(Find("Player"), Medal), 0);
}

}  // namespace
