#pragma once
// A route of intersection points as a design report prints it, and where its
// stations lie. The reference points come from integrating cos and sin of the
// heading along the design at 40 significant digits, independent of the
// element evaluations under test.

#include "tests/road_windows/printed_roads.h"

namespace velmora::test {

// Four intersection points, the design's to many digits printed to the
// millimetre: a right curve (R 500, clothoids 80) at JD1 and a left one
// (R 400, clothoids 100) at JD2, from mileage 0. The route rebuilt from the
// printed points ends 0.33 mm before the printed end, 2189.1. Stations at
// the start and 5 mm before it, inside, at the printed end and 5 mm past it;
// side points at offset 2.
inline constexpr double kRouteOffset = 2;
inline constexpr const char* kRouteTable =
    "JD_CODE,N,E,Mileage,Radius,Ls1,Ls2\r\n"
    "JD0,3023796.463,454422.923,0,0,0,0\r\n"
    "JD1,3023289.614,454964.243,0,500,80,80\r\n"
    "JD2,3022458.777,455199.591,0,400,100,100\r\n"
    "JD3,3021997.023,455572.822,0,0,0,0\r\n";

inline constexpr ReferenceStation kRouteStations[] = {
    {"-0.005", 3023796.466127, 454422.9188798, 3023797.926061, 454424.2858438, 3023795.006192, 454421.5519158},
    {"0", 3023796.462709, 454422.9225296, 3023797.922644, 454424.2894936, 3023795.002774, 454421.5555656},
    {"500", 3023454.721711, 454787.9062143, 3023456.181646, 454789.2731783, 3023453.261776, 454786.5392503},
    {"1500", 3022553.085348, 455173.0477582, 3022553.658309, 455174.9639303, 3022552.512387, 455171.131586},
    {"2189.1", 3021997.023043, 455572.8221463, 3021998.28028, 455574.3775734, 3021995.765805, 455571.2667192},
    {"2189.105", 3021997.019154, 455572.8252894, 3021998.276392, 455574.3807165, 3021995.761916, 455571.2698623},
};

}  // namespace velmora::test
