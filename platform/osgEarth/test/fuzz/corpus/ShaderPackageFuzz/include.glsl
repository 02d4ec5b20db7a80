#pragma vp_entryPoint f
#pragma vp_location vertex_model
#pragma include other.glsl
void f(inout vec4 v) {}
