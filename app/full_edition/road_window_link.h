#pragma once
// How the full edition joins its road window to the main window Form1.

namespace velmora {

class RoadWindow;

// The road window's exit enables and shows Form1 again, and Form1's Road
// button opens `road`, which must outlive Form1's use of it.
void ConnectRoadWindow(RoadWindow& road);

}  // namespace velmora
