# Writes to OUTPUT the frame list of controls/spinner.svg, whose twelve frames stand in one row.
set(side 96)
set(frames "")
foreach(number RANGE 1 12)
    math(EXPR x "(${number} - 1) * ${side}")
    string(APPEND frames "
        <key>spinner-${number}.gif</key>
        <dict>
            <key>x</key><integer>${x}</integer>
            <key>y</key><integer>0</integer>
            <key>width</key><integer>${side}</integer>
            <key>height</key><integer>${side}</integer>
        </dict>")
endforeach()

file(WRITE ${OUTPUT} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<plist version=\"1.0\">
<dict>
    <key>frames</key>
    <dict>${frames}
    </dict>
    <key>image</key>
    <string>spinner.png</string>
</dict>
</plist>
")
