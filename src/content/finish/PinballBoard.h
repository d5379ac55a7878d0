#pragma once

namespace vorrkal {

class Finish;

/// The pinball board behind the finish arch: floor, rails, lid, cannon, burst points and the camera's view. The
/// board's own items come from assets/finish/boards.
void AddPinballBoard(Finish& finish);

/// The items of the boards: the dome, the locked features, the walls, bumpers, pushers, flippers and tubes.
void AddPinballItems();

/// Reads the boards into the level loader; a faulty file is refused with its name and field.
void InstallPinballBoards();

}  // namespace vorrkal
