// Reference values for ColorTextReferenceTest.cpp, from colorjs.io (an independent implementation of
// CSS Color 4): each text's colour in sRGB after CSS Color 4's gamut mapping ("css" method: OKLCH
// chroma search, deltaEOK, JND 0.02), 8 bits a channel, and whether sRGB holds it unmapped.
// Prints the C++ tables that the test holds. Run it from a folder outside the repository:
//   mkdir -p /tmp/cjs && cd /tmp/cjs && npm install colorjs.io
//   NODE_PATH=/tmp/cjs/node_modules node --input-type=module < tests/core/css-parse-reference.mjs
// (or: cd /tmp/cjs && node /path/to/tests/core/css-parse-reference.mjs)
import Color from "colorjs.io";
import keywords from "colorjs.io/src/keywords.js";

// Every function and syntax, inside sRGB.
const inside = [
    "rgb(230, 119, 13)",
    "rgba(230, 119, 13, 0.5)",
    "rgb(90% 46.7% 5.1%)",
    "rgb(230 119 13 / 50%)",
    "hsl(29.3 89.3% 47.6%)",
    "hsla(29.3, 89.3%, 47.6%, 0.25)",
    "hsl(210deg 40% 30%)",
    "hsl(-150 40% 30%)",
    "hsl(150grad 60% 40%)",
    "hwb(29.3 5.1% 9.8%)",
    "hwb(200 30% 20% / 0.7)",
    "lab(62.39% 40.14 67.59)",
    "lab(35 -20 -10)",
    "lab(50% 25% -25%)",
    "lch(62.39% 78.6 59.3)",
    "lch(40 30 140deg)",
    "oklab(68.38% 0.0982 0.1361)",
    "oklab(0.5 -0.05 0.05)",
    "oklab(50% 10% -10%)",
    "oklch(68.38% 0.1678 54.20)",
    "oklch(0.45 0.1 0.75turn)",
    "oklch(0.6 0.1 1.2rad)",
    "oklch(60% 25% 90)",
    "color(srgb 0.902 0.467 0.051)",
    "color(srgb 50% 25% 75%)",
    "color(srgb-linear 0.2 0.4 0.6)",
    "color(display-p3 0.5 0.4 0.3)",
    "color(display-p3-linear 0.2 0.3 0.1)",
    "color(a98-rgb 0.3 0.5 0.7)",
    "color(prophoto-rgb 0.4 0.35 0.3)",
    "color(prophoto-rgb 0.02 0.03 0.025)",
    "color(rec2020 0.5 0.5 0.4)",
    "color(xyz 0.3 0.25 0.2)",
    "color(xyz-d50 0.3 0.25 0.2)",
    "color(xyz-d65 0.3 0.25 0.2)",
];

// Outside sRGB: mapped by the chroma search, or to white or black by their lightness.
const outside = [
    "color(display-p3 1 0 0)",
    "color(display-p3 0 1 0)",
    "color(display-p3 0.9 0.8 0.1)",
    "color(rec2020 0.42053 0.979780 0.00579)",
    "color(rec2020 1 0 1)",
    "color(a98-rgb 0 1 0)",
    "color(prophoto-rgb 0.1 0.9 0.1)",
    "color(prophoto-rgb 0.8 0.1 0.5)",
    "color(prophoto-rgb 0.3 0.02 0.25)",
    "color(srgb 1.2 -0.1 0.5)",
    "color(srgb-linear -0.05 0.5 1.3)",
    "color(xyz-d65 0.5 0.8 0.1)",
    "color(xyz-d50 0.1 0.05 0.6)",
    "lab(50% 100 -100)",
    "lab(80 -100 80)",
    "lch(90% 150 100)",
    "lch(30 130 300)",
    "oklab(0.7 -0.3 0.2)",
    "oklch(70% 0.4 145)",
    "oklch(60% 0.35 300)",
    "oklch(90% 0.3 30)",
    "oklch(20% 0.3 260)",
    "hsl(120 100% 120%)",
    "hwb(30 -20% 10%)",
];

function row(text) {
    const color = new Color(text);
    const mapped = !color.inGamut("srgb");
    const srgb = color.to("srgb").toGamut({ method: "css" });
    const bytes = srgb.coords.map(c => Math.round(Math.min(Math.max(c ?? 0, 0), 1) * 255));
    const hex = bytes.map(b => b.toString(16).padStart(2, "0")).join("").toUpperCase();
    return `    {"${text}", 0x${hex}, ${mapped}},`;
}

console.log("// Inside sRGB.");
for (const text of inside) console.log(row(text));
console.log("// Outside sRGB: gamut-mapped.");
for (const text of outside) console.log(row(text));

console.log("\n// The named colours.");
const names = Object.entries(keywords).map(([name, coords]) => {
    const hex = coords.map(c => Math.round(c * 255).toString(16).padStart(2, "0")).join("").toUpperCase();
    return `{"${name}", 0x${hex}}`;
});
for (let i = 0; i < names.length; i += 4) console.log("    " + names.slice(i, i + 4).join(", ") + ",");
