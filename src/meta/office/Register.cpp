/*
 * Registers the office's component types under literal names, so renaming a class in C++ leaves
 * its registered name unchanged. The using directive covers the office namespace;
 * TextureArrayChanger is global, and the window has to be qualified.
 */
#include "meta/office/Register.h"

#include "meta/office/OfficeController.h"
#include "meta/office/TextureArrayChanger.h"
#include "platform/content/TypeRegistry.h"

void RegisterOffice(TypeRegistry& types) {
    using namespace Game::Scripts::OfficeIdle;
    types.Add<OfficeController>("OfficeController");
    types.Add<OfficePieceNode>("OfficePieceNode");
    types.Add<OfficePieceWallsController>("OfficePieceWallsController");
    types.Add<DeskSpawnController>("DeskSpawnController");
    types.Add<DeskObjectController>("DeskObjectController");
    types.Add<NavigationMarker>("NavigationMarker");
    types.Add<CharacterSkinController>("CharacterSkinController");
    types.Add<TextureArrayChanger>("TextureArrayChanger");
    types.Add<Plexmoor::UI::WindowIdleOffice>("WindowIdleOffice");
}
