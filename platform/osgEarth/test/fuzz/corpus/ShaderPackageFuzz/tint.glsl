#pragma vp_entryPoint tintIt
#pragma vp_location fragment_coloring
#pragma vp_order 2
uniform vec4 tint;
void tintIt(inout vec4 color) { color *= tint; }
