/*
 * Plays through the inventory with its equipment, containers, merchant, loot, windows and saves,
 * partly by calling the managers and partly by taps, keys and drags. Many tests enter the content
 * scene, run its named scripts and check counts, stored records, the time scale and what is on the
 * screen. Others build a small stage from text to join one action or condition to one trigger. A
 * recurring concern is that windows give back what they took: time runs again and listeners are
 * gone once a window has closed or failed to open.
 */
#include <set>

#include "actions/LeafTest.h"
#include "inventory/equipment/CharacterEquipment.h"
#include "inventory/trade/LootTable.h"
#include "inventory/trade/MerchantManager.h"
#include "inventory/widgets/ItemUI.h"
#include "inventory/windows/ContainerUIManager.h"
#include "inventory/windows/InventoryUIManager.h"
#include "inventory/windows/MerchantUIManager.h"
#include "platform/content/Records.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/storage/Preferences.h"
#include "playtest/Folders.h"
#include "scripting/saves/SaveLoadManager.h"
#include "scripting/variables/VariablesManager.h"

using namespace Tessarin;
using namespace Tessarin::Inventory;

namespace {

// The values are the items' uuids in the content and appear as such in the stored records, so
// their order must not change.
enum : int { Jacket = 1, Water, Fire, Steam, Medal, Desk };

// Starts the inventory's content scene and offers shortcuts to its state. Supply and the scene's
// own stock set the numbers that the tests count from.
class Items : public LeafTest {
protected:
    Items() { options.contentFolders.push_back(TestContentFolder() / "../inventory/content"); }

    void Enter() {
        StartIn("Inventory");
        Frames(2);
    }
    // Executes the script and then gives its actions and the windows they open 0.4 seconds to
    // settle.
    void Run(std::string_view script) {
        Get<Actions>(script)->Execute();
        Wait(0.4);
    }
    // Afterwards the bag holds 1 Jacket, 4 Water and 1 Fire, with 100 coins. Many expected counts
    // below start from these.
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
    // Reads the raw text that Save(0) put into the store, or an empty text if there is no such
    // record.
    static std::string Stored(const std::string& name) {
        return SaveStore().GetString("gamedata:00:" + name, "");
    }
    static int Crates() {
        return static_cast<int>(std::ranges::count_if(
            FindAll<MeshRenderer>(), [](auto one) { return one->Owner()->name == "Crate"; }));
    }

    // The object must be on the screen, for the position is taken without a check. Positions are
    // fractions of the screen, so 0.5 is its middle.
    static Vec2 At(std::string_view path) { return *Driver::OnScreen(Find(path)); }
    /// Where the item's tile or row is, within a list.
    static Vec2 At(std::string_view list, int uuid) {
        for (const auto view : Find(list)->GetAllInChildren<ItemView>()) {
            if (view->item->uuid == uuid) return *Driver::OnScreen(view->Owner());
        }
        // Throwing names the list and the item, so a missing tile is not mistaken for a failed
        // drag.
        throw Error("{} does not show item {}", list, uuid);
    }

    void Drag(Vec2 from, Vec2 to) {
        game->Down(from);
        // The pointer goes by way of the midpoint, so the drag sees a movement before it reaches
        // its goal, as with a real hand.
        for (const float part : {0.5f, 1.0f}) game->Move(glm::mix(from, to, part));
        game->Up();
        Frames(2);
    }
};

TEST_F(Items, AddingStopsAtTheStackAndTheWeightLimit) {
    Enter();
    EXPECT_EQ(Bag().AddItemToInventory(Water, 4), 4);
    EXPECT_EQ(Bag().AddItemToInventory(Water, -1), 0);
    // The weight stops the Jackets at 9, and then not even one Water fits.
    EXPECT_EQ(Bag().AddItemToInventory(Jacket, 50), 9);
    EXPECT_EQ(Bag().AddItemToInventory(Water, 1), 0);
    EXPECT_EQ(Bag().SubstractItemFromInventory(Jacket, 50), 9);
    // With the Jackets gone weight is no hindrance, but Water stacks to 5 and 4 are held, so 1 of
    // 9 is added.
    EXPECT_EQ(Bag().AddItemToInventory(Water, 9), 1);
    EXPECT_EQ(Bag().AddItemToInventory(77, 1), 0);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Could not find item UUID")));
}

TEST_F(Items, TradeAndRecipesCannotBeCheated) {
    EnterSupplied();
    EXPECT_FALSE(Bag().SellItem(Water, -3));
    EXPECT_FALSE(Bag().BuyItem(Medal, 2));
    // Three are asked for, but the stack of 5 has room for one beside the 4 held. One is therefore
    // paid and delivered: stock goes from 10 to 9 and coins from 100 to 90.
    EXPECT_TRUE(MerchantManager::Instance()->BuyFromMerchant(Store(), Bag().FindItem(Water), 3));
    EXPECT_EQ(std::tuple(Held(Water), Stock(Water), Bag().GetCurrency()), std::tuple(5, 9, 90));

    Bag().AddItemToInventory(Medal, 2);
    EXPECT_TRUE(Bag().SellItem(Medal, 2));
    // The price of two Medals takes the purse past what an int can hold, so it stops at the
    // largest value instead of turning negative.
    EXPECT_EQ(Bag().GetCurrency(), INT32_MAX);

    Bag().AddItemToInventory(Fire, 2);
    // With the same item on both sides the two needs add up. Three Fire are not enough; the fourth
    // completes the recipe, which uses up all of them.
    EXPECT_FALSE(Bag().UseRecipe(Fire, Fire));
    Bag().AddItemToInventory(Fire, 1);
    EXPECT_TRUE(Bag().UseRecipe(Fire, Fire));
    EXPECT_EQ(Held(Fire), 0);
}

TEST_F(Items, AGarmentFollowsTheWalkingFigureAndGoesWithItsItem) {
    EnterSupplied();
    const auto player = Find("Player");
    // The Jacket may be worn at type 0 but not at 1, and once it is on, equipping it again is
    // refused.
    EXPECT_FALSE(Bag().Equip(player, Jacket, 1));
    ASSERT_TRUE(Bag().Equip(player, Jacket, 0));
    EXPECT_FALSE(Bag().Equip(player, Jacket, 0));
    game->Key(KeyCode::D, true);
    Wait(1);
    const auto cloth = Get<SkinnedMeshRenderer>("Skinwear-Jacket/Jacket");
    EXPECT_GT(player->Position().x, 1);
    // The garment has to hang on the player's own bones. Its bounds can then follow the figure,
    // which has walked more than one unit to the right by now.
    EXPECT_THAT(cloth->bones, testing::Contains(Find("Hips/Spine/Chest")));
    EXPECT_NEAR(cloth->WorldBounds().center.x, player->Position().x, 0.3f);

    // The copy's own renderer is not drawn a second time, unbound.
    const auto drawn = Find("Skinwear-Jacket")->GetAllInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(std::ranges::count_if(drawn, [](auto one) { return one->IsEnabled(); }), 1);

    std::optional<int> seen;
    Bag().eventOnUnequip.Add(Callback<Ref<SceneObject>, int>::Unowned([&](Ref<SceneObject>, int) {
        // Tells three outcomes apart: no value if the event never came, -1 if the entry was
        // already gone, and otherwise the count. Expected is 0, since the entry is still there
        // while listeners are told and is removed after that.
        const int* count = Bag().playerInventory.items.Find(Jacket);
        seen = count ? *count : -1;
        SaveLoadManager::Instance()->Save(0);
    }));
    // Taking the last Jacket out of the bag also takes it off the player.
    Bag().SubstractItemFromInventory(Jacket);
    Frames();
    EXPECT_FALSE(cloth);
    EXPECT_EQ(Bag().HasEquiped(player, Jacket), 0);
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(Bag().playerInventory.items.Find(Jacket));
    // A save made meanwhile leaves out the count of nothing, so it loads without a warning.
    EXPECT_EQ(Stored("inventory"),
              R"({"playerItemsUUIDS":[2,3],"playerItemsStack":[4,1],"playerCurrencyAmount":100})");
    SaveLoadManager::Instance()->Load(0);
    Frames();
    EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(Items, AnEquipListWaitsForTheListsOfWhatItDisplaces) {
    // Item 1 fits types 0 to 2 (mask 7) and fills all of them, while items 2 and 3 fit type 0.
    // Item 3 asks for a coin that the empty purse lacks.
    Write("resources/Tessarin/Databases/DatabaseInventory", R"(
DatabaseInventory:
  inventoryCatalogue:
    items:
      - {uuid: 1, itemTypes: 7, equipable: true, fillAllTypes: true, actionsOnUnequip: [ActionWait: 0.2]}
      - {uuid: 2, itemTypes: 1, equipable: true, actionsOnEquip: [ActionDebugName]}
      - {uuid: 3, itemTypes: 1, equipable: true, conditionsEquip: [ConditionCurrency: {currencyAmount: 1}]})");
    // The content folder added in the constructor is taken out again, so the database written
    // above is the one in use.
    options.contentFolders.pop_back();
    Load("CharacterEquipment");
    const auto wearer = Find("Script");
    Bag().Equip(wearer, 1, 2);
    // A refused item must not displace anything: item 1 still fills its three types afterwards.
    EXPECT_FALSE(Bag().Equip(wearer, 3, 0));
    EXPECT_EQ(Bag().HasEquiped(wearer, 1), 3);
    Bag().Equip(wearer, 2, 0);
    EXPECT_EQ(Bag().HasEquiped(wearer, 1), 0);
    // Item 2 is on at once, but its list waits for the 0.2 seconds that item 1 spends on coming
    // off, so nothing has been logged yet.
    EXPECT_EQ(Said(), "");
    Wait(0.5);
    EXPECT_EQ(Said(), "Script");
}

TEST_F(Items, TilesAreDraggedToSlotsToEachOtherAndIntoTheWorld) {
    EnterSupplied();
    Run("OpenBag");
    // An open window stops time, and closing it must start time again.
    EXPECT_EQ(Time::Scale(), 0);
    Drag(At("Tiles", Jacket), At("Worn 1"));
    EXPECT_EQ(Bag().HasEquiped(Find("Player"), Jacket), 1);
    game->Tap("Worn 1");
    EXPECT_EQ(Bag().HasEquiped(Find("Player"), Jacket), 0);

    Drag(At("Tiles", Water), At("Hotbar 1"));
    // Fire dropped on Water runs their recipe: 2 of the 4 Water and the single Fire become 1
    // Steam.
    Drag(At("Tiles", Fire), At("Tiles", Water));
    EXPECT_EQ(std::tuple(Held(Water), Held(Fire), Held(Steam)), std::tuple(2, 0, 1));

    // No slot or tile lies there, so one Water is dropped into the world, 2 units from the player.
    Drag(At("Tiles", Water), {0.9f, 0.9f});
    EXPECT_EQ(Held(Water), 1);
    EXPECT_NEAR(glm::distance(Find("Crate")->Position(), Find("Player")->Position()), 2, 0.01f);

    game->Key(KeyCode::Alpha1, true);
    EXPECT_EQ(Said(), "Player");
    // The key used the last Water, so the hotbar must let go of an item that is no longer held.
    EXPECT_EQ(Ask("get 'Hotbar 1' HotbarUI.item"), "null");
    game->Tap("Close");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Items, ATileUsedUpInMidDragTakesItsPictureWithIt) {
    EnterSupplied();
    Run("OpenBag");
    game->Down(At("Tiles", Fire));
    game->Move({0.5f, 0.9f});
    EXPECT_TRUE(Find("Floating")->IsActive());
    // The only Fire goes while its tile is in the air. The floating picture must go with it, and
    // the release afterwards has nothing left to drop.
    Bag().SubstractItemFromInventory(Fire);
    Frames();
    game->Up();
    EXPECT_FALSE(Find("Floating")->IsActive());
}

TEST_F(Items, TheWindowOpensOnWhatALoadBroughtAndFollowsIt) {
    EnterSupplied();
    Run("OpenBag");
    Drag(At("Tiles", Water), At("Hotbar 1"));
    game->Tap("Close");
    // Nothing has been saved in slot 1, so this load empties the bag. The window opened before and
    // must not show its old tiles or hotbar item when it opens again.
    SaveLoadManager::Instance()->Load(1);
    Frames(3);
    Run("OpenBag");
    EXPECT_THAT(Find("Tiles")->Children(), IsEmpty());
    EXPECT_EQ(Ask("get 'Hotbar 1' HotbarUI.item"), "null");
    // The window is open now, so the new tile has to appear without reopening it.
    Bag().AddItemToInventory(Fire);
    EXPECT_EQ(Find("Tiles")->Children().size(), 1);
}

TEST_F(Items, APanelFollowsItsBarAsFarAsTheScreenGoes) {
    Enter();
    Run("OpenBag");
    const Vec2 start = At("Panel/Bar");
    Drag(start, start + Vec2(0, 0.2f));
    EXPECT_NEAR(At("Panel/Bar").y, start.y + 0.2f, 0.01f);
    // The pointer leaves the screen at 1.5, but the bar stops at 0.96 and stays within reach.
    Drag(At("Panel/Bar"), {0.5f, 1.5f});
    EXPECT_NEAR(At("Panel/Bar").y, 0.96f, 0.01f);
}

TEST_F(Items, TheContainerWindowMovesWhatFitsAndTurnsToAnotherContainer) {
    EnterSupplied();
    Run("OpenLocker");
    const auto locker = Get<Container>("Locker");
    game->Tap(At("Carried", Jacket));
    EXPECT_EQ(std::pair(Held(Jacket), locker->GetAmount(Jacket)), std::pair(0, 1));
    game->Tap("TakeAll");
    // The locker began with 7 Water and 2 Fire. The Jacket and both Fire come out, but beside 4
    // Water the bag has room for one more, so 6 stay behind.
    EXPECT_EQ(std::tuple(Held(Jacket), Held(Water), Held(Fire)), std::tuple(1, 5, 3));
    EXPECT_EQ(ToJson(locker->data), R"({"items":{"keys":[2],"values":[{"uuid":2,"amount":6}]}})");

    const auto other = SceneObject::Make("Other")->Add<Container>();
    // A container made by hand needs its first frames before it is used.
    Frames(2);
    other->AddItem(Water, 42);
    ContainerUIManager::OpenContainer(other);
    EXPECT_EQ(Find("Stored")->GetInChildren<IContainerUIItem>()->textAmount->text, "42");
    // Turning to another container must end the listening to the first, or changes in the locker
    // would still reach the window.
    EXPECT_EQ(locker->eventAdd.ListenerCount(), 0);

    // The window is destroyed without being closed, and still has to give time back.
    Destroy(Find("ContainerUI"));
    Frames();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Items, TheMerchantWindowTradesOneUnitATap) {
    EnterSupplied();
    // Others may be listening already, so the count is compared with this one and not with 0.
    const size_t listeners = Bag().eventChangePlayerInventory.ListenerCount();
    Run("OpenStore");
    Run("OpenStore");
    for (const int ware : {Water, Water, Jacket}) game->Tap(At("Wares", ware));
    // Of the three taps one buys: Water goes from 4 to 5 for 10 coins. The next Water finds the
    // stack full, and the Jacket count stays at 1.
    EXPECT_EQ(std::tuple(Held(Water), Held(Jacket), Stock(Water), Bag().GetCurrency()),
              std::tuple(5, 1, 9, 90));
    game->Tap(At("Carried", Water));
    // Selling a Water brings 8 coins, and the merchant's stock does not grow by it.
    EXPECT_EQ(std::tuple(Held(Water), Stock(Water), Bag().GetCurrency()), std::tuple(4, 9, 98));
    // One close undoes both openings.
    MerchantUIManager::CloseMerchant();
    EXPECT_EQ(Bag().eventChangePlayerInventory.ListenerCount(), listeners);
}

TEST_F(Items, AWindowWithoutItsPanelLeavesPlayRunning) {
    // Puts a bare object with just its manager in place of each window, so the manager starts
    // without the panel it looks for. This must be written before the scene starts.
    for (const char* window : {"InventoryRPG", "ContainerUI", "MerchantUI"}) {
        const std::string manager =
            window == std::string("InventoryRPG") ? "InventoryUIManager" : fmt::format("{}Manager", window);
        Write(fmt::format("resources/Tessarin/Inventory/{}", window),
              fmt::format("object: {{name: Bare, components: [{}]}}", manager));
    }
    EnterSupplied();
    const size_t listeners = Bag().eventChangePlayerInventory.ListenerCount();
    const std::pair<const char*, const char*> cases[] = {
        {"OpenBag", "inventoryRoot"}, {"OpenLocker", "containerRoot"}, {"OpenStore", "merchantRoot"}};
    for (const auto& [script, root] : cases) {
        Run(script);
        EXPECT_THAT(Problems(), ElementsAre(HasSubstr(fmt::format("Unable to find {}", root)))) << script;
        EXPECT_EQ(Time::Scale(), 1) << script;
        // An opening that fails must leave nothing behind, neither stopped time nor a listener on
        // the bag.
        EXPECT_EQ(Bag().eventChangePlayerInventory.ListenerCount(), listeners) << script;
    }
    EXPECT_EQ(Get<Container>("Locker")->eventAdd.ListenerCount(), 0);
}

TEST_F(Items, AListWithoutItsTileTemplateKeepsItsTiles) {
    EnterSupplied();
    Run("OpenBag");
    ASSERT_EQ(Find("Tiles")->Children().size(), 3);
    // The template is taken away after the three tiles were made. The changes that follow cannot
    // make new ones, so the list must not clear the old ones first.
    FindAll<ItemsListUI>().front()->tileTemplate = nullptr;
    for (const int uuid : {Jacket, Water, Fire}) Bag().SubstractItemFromInventory(uuid, 9);
    EXPECT_THAT(Problems(), Each(HasSubstr("No inventory item UI prefab found")));
    // A tile that is destroyed goes at the frame's end.
    Frames();
    EXPECT_EQ(Find("Tiles")->Children().size(), 3);
}

TEST_F(Items, AWindowThatAListenerClosesAsItOpensLeavesPlayRunning) {
    const std::array<const char*, 3> cases[] = {
        // The igniter, what it does when the window opens, and what opens it.
        {"IgniterInventoryUI", "ActionInventoryMenu: {actionType: Close}", "ActionInventoryMenu"},
        {"IgniterContainerUI", "ActionContainerUI: {action: Close}",
         "ActionContainerUI: {container: $chest}"},
        {"IgniterMerchantUI", "ActionMerchantMenu: {actionType: Close}",
         "ActionMerchantMenu: {merchant: merchants/Store}"}};
    for (const auto& [igniter, close, open] : cases) {
        // The listener closes the window from inside the event that announces its opening. The
        // rest of the opening must then not stop time or register listeners for a window that is
        // already closed. Doubled braces stand for single ones in the format.
        stage = fmt::format(R"(
- template: templates/Managers
- {{name: Player, components: [HookPlayer, PlayerEquipment]}}
- {{name: Chest, id: chest, components: [Container]}}
- {{name: Listener, components: [Trigger: {{on: {}, do: [{}]}}]}})",
                            igniter, close);
        Perform(open);
        EXPECT_EQ(Time::Scale(), 1) << igniter;
        EXPECT_FALSE(InventoryUIManager::IsInventoryOpen() || ContainerUIManager::IsContainerOpen() ||
                     MerchantUIManager::IsMerchantOpen())
            << igniter;
        EXPECT_EQ(Get<Container>("Chest")->eventAdd.ListenerCount(), 0) << igniter;
    }
}

TEST_F(Items, AContainerWindowReopenedAsItClosesFollowsItsNewContainer) {
    stage = R"(
- template: templates/Managers
- {name: Player, components: [HookPlayer, PlayerEquipment]}
- {name: Chest, id: chest, components: [Container: {initItems: [{item: items/Fire, amount: 2}]}]}
- {name: Other, id: other, components: [Container]}
- name: Listener
  components: [Trigger: {on: {IgniterContainerUI: {detect: OnClose}}, do: [ActionContainerUI: {container: $other}]}])";
    // Closing Chest fires the listener, which opens Other while the close is still under way. What
    // is left of the close must not undo that opening.
    Perform("ActionContainerUI: {container: $chest}, ActionContainerUI: {action: Close}");
    ASSERT_TRUE(ContainerUIManager::IsContainerOpen());
    Get<Container>("Other")->AddItem(Water, 3);
    const auto rows = Find("Stored")->GetAllInChildren<ContainerUIItemBox>();
    ASSERT_EQ(rows.size(), 1);
    // A 3 in the row shows that the window hears Other, although Other was filled after it had
    // opened.
    EXPECT_EQ(rows[0]->textAmount->text, "3");
    EXPECT_EQ(Get<Container>("Chest")->eventAdd.ListenerCount(), 0);
}

TEST_F(Items, EverythingIsBackAfterARestart) {
    EnterSupplied();
    Bag().AddItemToInventory(Medal);
    Bag().Equip(Find("Player"), Jacket, 0);
    // The highest type, 31, is included because its bit is the last of a 32-bit mask.
    Bag().Equip(Find("Player"), Medal, 31);
    Bag().Equip(Find("Holder"), Desk, 1);
    Get<Container>("Locker")->RemoveItem(Fire, 9);
    MerchantManager::Instance()->BuyFromMerchant(Store(), Bag().FindItem(Water), 1);
    SaveLoadManager::Instance()->Save(0);
    // Worn items still count as held, so the Jacket and the Medal are listed. Water is 4 supplied
    // and 1 bought.
    EXPECT_EQ(Stored("inventory"),
              R"({"playerItemsUUIDS":[1,2,3,5],"playerItemsStack":[1,5,1,1],"playerCurrencyAmount":90})");
    EXPECT_EQ(Stored("merchant"),
              R"({"warehouses":[{"merchantID":"store","itemID":"2","remainingAmount":9}]})");
    EXPECT_EQ(Stored("container:locker"), R"({"items":{"keys":[2],"values":[{"uuid":2,"amount":7}]}})");
    EXPECT_THAT(Stored("equip:player"), testing::EndsWith(R"({"isEquipped":true,"itemID":5}]})"));

    Enter();
    // The first load fills a fresh scene, the second one a scene that already has it all, where
    // anything added instead of replaced would show up double.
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

TEST_F(Items, AnObjectGoneBeforeItsEquipmentIsBackKeepsItsRecord) {
    EnterSupplied();
    Bag().Equip(Find("Holder"), Desk, 1);
    SaveLoadManager::Instance()->Save(0);
    const std::string worn = Stored("equip:desk");
    ASSERT_THAT(worn, HasSubstr(R"({"isEquipped":true,"itemID":6})"));
    // Takes the desk off after saving, so the scene differs from the record. A last save that
    // wrote the scene's state would then be noticed.
    Bag().Unequip(Find("Holder"), Desk);
    SaveLoadManager::Instance()->Load(0);
    // Put away before its first frame, its equipment is still to come when it goes.
    const auto holder = Find("Holder");
    holder->SetActive(false);
    Frames();
    Destroy(holder);
    Frames();
    SaveLoadManager::Instance()->Save(0);
    // The equipment was loaded but never put on, so the object has to hand its pending record on
    // when it is destroyed.
    EXPECT_EQ(Stored("equip:desk"), worn);
}

TEST_F(Items, ADamagedRecordLoadsWhatIsSound) {
    Enter();
    Bag().OnLoad(AnyRecord::Of(InventoryManager::InventorySaveData{{Fire, 77, Water, Jacket}, {2, 1, 3}, 5}));
    // Fire gets 2 and Water 3. Item 77 is unknown, and the Jacket stands fourth with no count left
    // for it.
    EXPECT_THAT(Bag().playerInventory.items.Keys(), ElementsAre(Fire, Water));
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("4 items but 3 counts"), HasSubstr("item 77")));

    // A repeated id keeps its first count; none is held at 0 or below.
    Bag().OnLoad(
        AnyRecord::Of(InventoryManager::InventorySaveData{{Jacket, Jacket, Water, Fire}, {2, 5, 0, -4}, 5}));
    EXPECT_THAT(Bag().playerInventory.items.Keys(), ElementsAre(Jacket));
    EXPECT_EQ(Held(Jacket), 2);
    // One message for each entry left out: the second Jacket, the Water at 0 and the Fire at -4.
    EXPECT_EQ(Problems().size(), 3);

    const auto locker = Get<Container>("Locker");
    locker->OnLoad(AnyRecord::Of(FromJson<Container::Data>(
        R"({"items":{"keys":[1,2,3],"values":[{"uuid":1,"amount":0},{"uuid":2,"amount":-3},{"uuid":3,"amount":4}]}})")));
    EXPECT_EQ(ToJson(locker->data), R"({"items":{"keys":[3],"values":[{"uuid":3,"amount":4}]}})");
    // Past the largest count it stays there, rather than turn negative.
    for (int add = 0; add < 2; ++add) locker->AddItem(Water, 2'000'000'000);
    // Twice 2,000,000,000 would be 4,000,000,000, well past the limit.
    EXPECT_EQ(locker->GetAmount(Water), INT32_MAX);
}

TEST_F(Items, AnObjectThatNeverStartedLeavesTheRecordsAlone) {
    EnterSupplied();
    Bag().Equip(Find("Holder"), Desk, 1);
    // Leaves 2 of the 7 Water, so the record differs from the locker's first contents and an
    // accidental reset would show.
    Get<Container>("Locker")->RemoveItem(Water, 5);
    SaveLoadManager::Instance()->Save(0);
    const std::string chest = Stored("container:locker");
    const std::string desk = Stored("equip:desk");
    ASSERT_THAT(chest, HasSubstr(R"({"uuid":2,"amount":2})"));
    Destroy(Find("Locker"));
    Destroy(Find("Holder"));
    Frames();
    // Made, but put away before they start.
    const auto twin = SceneObject::Make("Twin");
    for (const Ref<GlobalID> part :
         {twin->Add<Container>().As<GlobalID>(), twin->Add<CharacterEquipment>().As<GlobalID>()}) {
        // Switched off before its first frame, the part never starts. It then takes the id of a
        // stored record that it has not read, and must not write its own empty state there when it
        // is destroyed.
        part->SetEnabled(false);
        part->gid = part.As<Container>() ? "locker" : "desk";
    }
    Destroy(twin);
    Frames();
    SaveLoadManager::Instance()->Save(0);
    EXPECT_EQ(Stored("container:locker"), chest);
    EXPECT_EQ(Stored("equip:desk"), desk);
}

TEST_F(Items, LootFallsByItsWeights) {
    Write("loot/Table",
          "LootTable: {noDropWeight: 50, loot: [{item: items/Water, weight: 30}, {item: items/Fire, weight: "
          "20}]}");
    // Weights below 0 give no chance.
    Write(
        "loot/Odd",
        "LootTable: {noDropWeight: -50, loot: [{item: items/Water, weight: -30}, {item: items/Fire, weight: "
        "1}]}");
    Write("loot/Ranked",
          "LootTable: {noDropWeight: 2, loot: [{item: items/Water, weight: 1}, {item: items/Fire, weight: "
          "3}]}");
    Start();
    std::map<int, int> heard;
    // Rolls that give nothing do not reach the listeners, so the item can be used here without a
    // check.
    LootTable::AddListener(Callback<LootTable::LootResult>::Unowned(
        [&](const LootTable::LootResult& drop) { ++heard[drop.item->uuid]; }));
    for (int roll = 0; roll < 5000; ++roll) Content::Load<LootTable>("loot/Table")->Get();
    // The weights 50, 30 and 20 add up to 100, so 5000 rolls should give about 1500 Water and 1000
    // Fire.
    EXPECT_NEAR(heard[Water], 1500, 150);
    EXPECT_NEAR(heard[Fire], 1000, 150);

    heard.clear();
    for (int roll = 0; roll < 100; ++roll) Content::Load<LootTable>("loot/Odd")->Get();
    // With the weights below 0 left out, Fire's 1 is the whole total and takes all 100 rolls.
    EXPECT_EQ(heard, (std::map<int, int>{{Fire, 100}}));

    // The roll runs from the heaviest chance down, whatever the table's order: of six, Fire takes the first
    // three, nothing the next two, Water the last. The same stream thus always gives the same drops.
    std::set<uint64_t> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // A copy of the stream, so looking ahead does not advance the real one and Get() draws the
        // same number. The weights 2, 1 and 3 add up to 6, hence the remainder.
        RandomStream ahead = Random();
        const uint64_t roll = ahead.Bits() % 6;
        seen.insert(roll);
        const LootTable::LootResult drop = Content::Load<LootTable>("loot/Ranked")->Get();
        EXPECT_EQ(drop.item ? drop.item->uuid : Item::NoId, roll < 3   ? Fire
                                                            : roll < 5 ? Item::NoId
                                                                       : Water)
            << roll;
    }
    // All six remainders must have come up, or part of the mapping would go untested.
    EXPECT_EQ(seen.size(), 6);
}

TEST_F(Items, LeavesActAndIgnitersHear) {
    stage = R"(
- {name: Player, components: [HookPlayer, PlayerEquipment]}
- {name: Chest, id: chest, components: [Container]}
- {name: A, components: [Trigger: {on: IgniterEquipType, do: [ActionDebugName]}]}
- {name: B, components: [Trigger: {on: {IgniterUnequipItem: {item: items/Jacket}}, do: [ActionDebugName]}]}
- {name: C, components: [Trigger: {on: {IgniterUnequipItem: {item: items/Medal}}, do: [ActionInventoryItem: {itemHolder: items/Water}]}]})";
    // Dropping Water with none held makes no crate. Equipping the Medal fires A, while B waits for
    // a Jacket and stays silent. Dumping the bag takes the Medal off, whereupon C adds a Water
    // that must still go into the chest with the other two.
    Perform(R"(ActionInventoryDropItem: {itemHolder: items/Water},
      ActionInventoryItem: {itemHolder: items/Medal, amount: 3}, ActionEquip: {item: items/Medal, type: 31},
      ActionInventoryItem: {itemHolder: items/Water, amount: 2}, ActionContainerDump: {container: $chest})");
    EXPECT_EQ(Crates(), 0);
    EXPECT_EQ(Said(), "Player");
    EXPECT_EQ(Get<Container>("Chest")->GetAmount(Medal), 3);
    EXPECT_EQ(Get<Container>("Chest")->GetAmount(Water), 3) << "with the water the medal left behind";
    EXPECT_EQ(Bag().HasEquiped(Find("Player"), Medal), 0);
}

TEST_F(Items, ConditionsTurnAtTheirLimits) {
    stage = R"(
- template: templates/Managers
- {name: Player, components: [HookPlayer, PlayerEquipment]}
- {name: Chest, id: chest, components: [Container: {initItems: [{item: items/Fire, amount: 2}]}]})";
    // The script below leaves 3 Water, a worn Jacket, 60 coins and the inventory open. Each pair
    // then sits on either side of a limit: Water has room for 2 more in its stack of 5, and 2.9
    // holds with 2 Fire in the chest because the fraction is dropped.
    const std::array<const char*, 3> cases[] = {
        // The condition, with what makes it hold and what does not.
        {"ConditionItem: {{item: items/Water, minAmount: {}}}", "3", "4"},
        {"ConditionCurrency: {{currencyAmount: {}}}", "60", "61"},
        {"ConditionAffordItem: {{item: items/Fire, amount: {}}}", "2", "3"},
        {"ConditionAffordItem: {{item: items/Water, amount: {}}}", "2", "3"},
        {"ConditionRecipe: {{item1: items/{}, item2: items/Water}}", "Fire", "Water"},
        {"ConditionTotalWeight: {{comparison: Equal, value: {}}}", "3.505", "3.52"},
        {"ConditionTotalWeight: {{value: {}}}", "3.6", "3.5"},
        {"ConditionContainer: {{container: $chest, item: items/Fire, amount: {}}}", "2.9", "3"},
        {"ConditionHasEquipped: {{types: {}}}", "1", "3"},
        {"ConditionHasEquipped: {{hasEquipped: Item, item: items/{}}}", "Jacket", "Water"},
        {"ConditionInventoryUI: {{inventory: {}}}", "IsOpen", "IsClosed"},
        {"ConditionContainerUI: {{container: {}}}", "IsClosed", "IsOpen"},
        {"ConditionMerchantUI: {{merchant: {}}}", "IsClosed", "IsOpen"}};
    for (const auto& [pattern, holds, fails] : cases) {
        for (const char* value : {holds, fails}) {
            // The pattern comes from the table and is not known at compile time, so the format
            // library has to be told to check it while running.
            const std::string condition = fmt::format(fmt::runtime(pattern), value);
            Load(R"(Actions: [ActionInventoryItem: {itemHolder: items/Water, amount: 3},
                ActionInventoryItem: {itemHolder: items/Jacket}, ActionEquip: {item: items/Jacket},
                ActionInventoryCurrency: {amount: 60}, ActionInventoryMenu],
                Trigger: {on: IgniterInvoke, cases: [{if: [)" +
                 condition + "], do: [ActionDebugName]}]}");
            Get<Actions>("Script")->Execute();
            Ask("call Script Trigger.Execute");
            // Both are pointers, and value is a copy of one of the pair, so the comparison tells
            // which of the two is being tried.
            EXPECT_EQ(Said() == "Script", value == holds) << condition;
        }
    }
}

TEST_F(Items, ScriptsSeeTheCoinsWhenTheyStartAndWhenTheyAsk) {
    stage = R"(
- name: Purse
  id: purse
  active: false
  components: [LocalVariables: {references: [{name: CurrentCoins, type: Number}]}, SetVariabletoCurrency: {CurrencyVariable: $purse}])";
    Perform(R"(ActionCurrency: {amount: 30}, ActionCurrency: {operation: Substract, amount: 12},
      ActionSetActive: {target: $purse, active: true})");
    // The purse was switched on after the coins had gone from 30 to 18, so it takes 18 as it
    // starts.
    EXPECT_EQ(Variables::VariablesManager::GetLocal(Find("Purse"), "CurrentCoins"), Value(18));
    Bag().SubstractCurrency(40);
    // The variable is not updated by itself: it stays at 18 until SetCoins is called. The coins
    // meanwhile stop at 0, since 40 is more than there were.
    EXPECT_EQ(Variables::VariablesManager::GetLocal(Find("Purse"), "CurrentCoins"), Value(18));
    Ask("call Purse SetVariabletoCurrency.SetCoins");
    EXPECT_EQ(Variables::VariablesManager::GetLocal(Find("Purse"), "CurrentCoins"), Value(0));
}

TEST_F(Items, WindowsCoinsAndLootFireTheirIgniters) {
    Write("loot/Sure", "LootTable: {loot: [{item: items/Fire, amount: 2}]}");
    const std::array<const char*, 3> cases[] = {
        // The igniter, the actions that fire it once, and its invoker.
        {"IgniterCurrency", "ActionCurrency: {amount: 5}", "Player"},
        {"IgniterInventoryUI", "ActionInventoryMenu, ActionInventoryMenu", "Player"},
        {"{IgniterContainerUI: {detect: OnClose}}",
         "ActionContainerUI: {container: $chest}, ActionContainerUI: {action: Close}", "Chest"},
        {"IgniterMerchantUI", "ActionMerchantMenu: {merchant: merchants/Store}", "Listener"},
        {"IgniterLootTable", "ActionLootTable: {lootTable: loot/Sure}", "Listener"}};
    for (const auto& [igniter, actions, invoker] : cases) {
        stage = fmt::format(R"(
- template: templates/Managers
- {{name: Player, components: [HookPlayer, PlayerEquipment]}}
- {{name: Chest, id: chest, components: [Container]}}
- {{name: Listener, components: [Trigger: {{on: {}, do: [ActionDebugName]}}]}})",
                            igniter);
        Perform(actions);
        EXPECT_EQ(Said(), invoker) << igniter;
    }
}

TEST_F(Items, ATileDroppedOnAThingIsUsedOnlyByTheIgniterThatConsumes) {
    stage = R"(
- template: templates/Managers
- {name: Camera, tag: MainCamera, position: [0, -3, -10], components: [Camera]}
- {name: Plant, position: [-1, 0, 0], components: [BoxCollider, Trigger: {on: IgniterDropToConsume}]}
- name: Stove
  position: [1, 0, 0]
  components: [BoxCollider, Trigger: {on: {IgniterDropItem: {item: items/Fire}}, do: [ActionDebugName]}])";
    Perform(R"(ActionInventoryItem: {itemHolder: items/Water, amount: 2},
      ActionInventoryItem: {itemHolder: items/Fire}, ActionInventoryMenu)");
    Wait(0.4);
    Drag(At("Tiles", Water), At("Stove"));
    // The Stove asks for Fire, so Water dropped on it neither fires the trigger nor is lost.
    EXPECT_EQ(Said(), "");
    Drag(At("Tiles", Fire), At("Stove"));
    EXPECT_EQ(Said(), "Stove");
    Drag(At("Tiles", Water), At("Plant"));
    // The Plant's trigger lists no actions, so this line comes from the Water being used, with the
    // Plant as its target.
    EXPECT_EQ(Said(), "Plant");
    // Just the Plant consumed something: one of 2 Water is gone, while the Fire that set off the
    // Stove is still held.
    EXPECT_EQ(std::pair(Held(Water), Held(Fire)), std::pair(1, 1));
}

}  // namespace
