#pragma once
// Sine and cosine that trade accuracy for speed: the angle is wrapped into one turn of 65536 steps and a
// short Taylor series is evaluated without further range reduction (valid for |x| below about 400).
namespace ZelSDK {

float FastSin(float x);
float FastCos(float x);

}  // namespace ZelSDK
